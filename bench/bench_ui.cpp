/*
 * Times the layout and the painting of a long list of labels, each in an idle and a changing
 * variant. LabelList builds the scene, lays it out and paints it once before any timing starts.
 * The loops then call ChangeALabel, which rewrites one label or does nothing, followed by the
 * layout or paint pass being measured. Screen size and overlay are reached through static calls,
 * not through the list.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/OverlayPainters.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// A screen-space canvas with a list of 200 rows, each a sliced panel and an outlined rich-text label.
struct LabelList {
    // As the first member it is destroyed last, after the label vector.
    engine::Engine engine{engine::EngineConfig{true}};
    engine::ui::Canvas* canvas = nullptr;
    std::vector<engine::ui::Text*> labels;

    LabelList() {
        // Set before the canvas exists, so the first layout already works with a fixed 540 by 960
        // screen whatever machine runs it.
        engine::Screen::SetSize(540, 960);
        GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
        root->AddComponent<engine::ui::CanvasScaler>();
        canvas = root->AddComponent<engine::ui::Canvas>();
        GameObject* list = GameObject::CreateWith<RectTransform>("List", root->transform());
        auto* listRect = static_cast<RectTransform*>(list->transform());
        // Anchored to the full top edge with the pivot on its top, the list grows downwards as its
        // height changes.
        listRect->SetAnchors({0, 1}, {1, 1});
        listRect->SetPivot({0.5f, 1});
        auto* group = list->AddComponent<engine::ui::VerticalLayoutGroup>();
        group->spacing = 8;
        // Rows keep their preferred height of 90 instead of sharing out spare space. With gaps of
        // 8, two hundred rows take 200 * 90 + 199 * 8 = 19592 units, far taller than the screen.
        group->childForceExpandHeight = false;
        list->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 200; ++i) {
            GameObject* row = GameObject::CreateWith<RectTransform>("Row", list->transform());
            auto* panel = row->AddComponent<engine::ui::Image>();
            panel->sprite = engine::ui::Sprites::RoundedPanel();
            panel->type = engine::ui::Image::Type::Sliced;
            row->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(90);
            GameObject* labelObject = GameObject::CreateWith<RectTransform>("Label", row->transform());
            static_cast<RectTransform*>(labelObject->transform())->Stretch();
            auto* label = labelObject->AddComponent<engine::ui::Text>();
            // Row 0 reads place 1 with 1000 points, row 199 place 200 with 801; the tags make the
            // label go through rich-text parsing.
            label->text = "第 " + std::to_string(i + 1) + " 名 <color=#FFD24A><b>" + std::to_string(1000 - i) + "</b></color> points";
            label->alignment = engine::ui::TextAnchor::MiddleCenter;
            label->outlineWidth = 3;
            labels.push_back(label);
        }
        canvas->UpdateLayout();
        engine::OverlayPainters::Get().Paint();  // glyphs drawn once, as after the first frame
    }
    // The size set in the constructor is static and would otherwise carry over to whatever runs
    // next.
    ~LabelList() { engine::Screen::Reset(); }
};

// One label's text changes each frame, or none does.
void ChangeALabel(LabelList& list, bool changing, int frame) {
    // The index wraps at the 200 labels built above: frame 203 rewrites label 3 with the number
    // 203. The number keeps rising, so a label gets a different text on each visit.
    if (changing) list.labels[static_cast<std::size_t>(frame % 200)]->text = "第 " + std::to_string(frame) + " 名";
}

// The canvas's per-frame layout pass.
void BM_CanvasLayout200Labels(benchmark::State& state, bool changing) {
    LabelList list;
    int frame = 0;
    for (auto _ : state) {
        ChangeALabel(list, changing, frame++);
        list.canvas->UpdateLayout();
    }
}
BENCHMARK_CAPTURE(BM_CanvasLayout200Labels, idle, false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_CanvasLayout200Labels, changing, true)->MeasureProcessCPUTime();

// Painting the whole canvas into the overlay: every panel and glyph with its outline.
void BM_CanvasPaint200Labels(benchmark::State& state, bool changing) {
    LabelList list;
    int frame = 0;
    for (auto _ : state) {
        ChangeALabel(list, changing, frame++);
        engine::OverlayPainters::Get().Paint();
        benchmark::DoNotOptimize(engine::OverlayPainters::Get().overlay().quads().size());
    }
    // Read after the loop, so it reports the quads left by the last paint.
    state.counters["quads"] = static_cast<double>(engine::OverlayPainters::Get().overlay().quads().size());
}
BENCHMARK_CAPTURE(BM_CanvasPaint200Labels, idle, false)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_CanvasPaint200Labels, changing, true)->MeasureProcessCPUTime();

}  // namespace
