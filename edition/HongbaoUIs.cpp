#include "edition/HongbaoUIs.h"

#include <algorithm>

#include "edition/HongbaoPrefabs.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"

namespace HongbaoStarter {

namespace {
engine::Ref<HongbaoUIs> registered;
}  // namespace

HongbaoUIs* HongbaoUIs::inst() {
    if (!registered) {
        engine::Instantiate(FindHongbaoPrefab("HongbaoStarterCanvas"));
        if (!registered) {
            engine::Log::Error("HongbaoUIs: the template HongbaoStarterCanvas made no red-packet canvas");
            return nullptr;
        }
    }
    registered->Init();
    return registered.Get();
}

void HongbaoUIs::Init() {
    if (inited) return;
    inited = true;
    if (!canvas) canvas = gameObject()->GetComponent<engine::ui::Canvas>();
    for (auto& ui : uis)
        if (ui) ui->Hide(true);
}

void HongbaoUIs::Awake() {
    Init();
    if (!registered)
        registered = this;
    else if (registered.Get() != this)
        engine::Destroy(gameObject());
}

void HongbaoUIs::Start() {
    Init();
    if (canvas) canvas->sortingOrder = std::min(TopSortingOrder(), platform::SortingOrders::RedPacketsHighest - 1) + 1;
}

void HongbaoUIs::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

void HongbaoUIs::HideAll() {
    for (auto& ui : uis)
        if (ui && ui->gameObject()->activeSelf()) ui->Hide(true);
}

bool HongbaoUIs::isShowingAny() const {
    return std::any_of(uis.begin(), uis.end(), [](const engine::Ref<HongbaoUI>& ui) { return ui && ui->gameObject()->activeSelf(); });
}

void HongbaoUIs::SetVisible(bool vis) {
    if (canvas) canvas->SetEnabled(vis);
}

}  // namespace HongbaoStarter
