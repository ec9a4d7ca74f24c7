#include "scenes/ArenaEndScreensUI.h"

#include "arena/ArenaResultUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace w = engine::ui::UIBuilder;

void ReduceToArenaScreen(Harlix::UI::ArenaResultUI& screen) {
    if (screen.secondPart) engine::Destroy(screen.secondPart->gameObject());
    screen.secondPart.reset();
    screen.winUIRewardItemPrefab = {};
    screen.rewardImage.reset();
    screen.rewardItemsCountText.reset();
    screen.newItemText.reset();
    screen.continueButton.reset();
    screen.claimButton.reset();
    if (!screen.firstPart || !screen.nextPartButton) return;
    auto* next = static_cast<engine::ui::RectTransform*>(screen.nextPartButton->transform());
    next->SetAnchors({0.72f, 0.08f}, {0.72f, 0.08f});
    next->SetAnchoredPosition({0.0f, 0.0f});
    engine::ui::RectTransform* rect =
        w::Rect("continueButtonInfoPart", screen.firstPart->transform(), {0.28f, 0.08f}, {0.28f, 0.08f}, next->sizeDelta());
    screen.continueButtonInfoPart = w::MakeButton(rect, "继续", engine::Color::FromHex("#3CC46A"), [] {});
    rect->SetLocalScale(glm::vec3(0.0f));
    rect->gameObject()->SetActive(false);
}
