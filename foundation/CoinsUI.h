#pragma once
#include "engine/core/Event.h"
#include "foundation/BaseUIBehaviour.h"

namespace engine::ui {
class Text;
}

namespace Harlix::UI {

// The coin balance label; follows every change of the stored coins.
class CoinsUI : public BaseUIBehaviour {
public:
    engine::Ref<engine::ui::Text> coinsText;

    void Init() override;
    void SetCoinsText(int coinsCount);

protected:
    void OnDestroy() override;

private:
    bool subscribed_ = false;
    engine::Event<int>::Token coinsToken_ = 0;
};

}  // namespace Harlix::UI
