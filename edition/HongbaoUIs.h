#pragma once
#include <vector>

#include "edition/HongbaoUI.h"
#include "engine/core/GameObject.h"
#include "platform/SortingOrders.h"

namespace engine::ui {
class Canvas;
}

namespace HongbaoStarter {

// The canvas of the red-packet windows, drawn above every other canvas.
class HongbaoUIs : public engine::Component {
public:
    // the shared canvas, made from "HongbaoStarterCanvas" when none lives
    static HongbaoUIs* inst();
    static constexpr int sortingOrder() { return platform::SortingOrders::RedPackets; }

    std::vector<engine::Ref<HongbaoUI>> uis;
    engine::Ref<engine::ui::Canvas> canvas;
    bool inited = false;

    template <class T>
    void Show(HongbaoUI::Handler handlerBack) {
        if (T* ui = First<T>()) ui->Show(std::move(handlerBack));
    }
    template <class T>
    void Hide() {
        if (T* ui = First<T>()) ui->Hide(true);
    }
    template <class T>
    bool isShowing() {
        T* ui = First<T>();
        return ui && ui->gameObject()->activeSelf();
    }
    void HideAll();
    bool isShowingAny() const;
    void SetVisible(bool vis);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    template <class T>
    T* First() {
        for (auto& ui : uis)
            if (auto* found = dynamic_cast<T*>(ui.Get())) return found;
        return nullptr;
    }
};

}  // namespace HongbaoStarter
