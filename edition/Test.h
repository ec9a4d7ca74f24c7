#pragma once
#include "engine/core/Component.h"

namespace HongbaoStarter {

// The developer panel of the red packets: check, withdraw, toast samples, erase the store.
class Test : public engine::Component {
public:
    void OnClickButtonReset();
    void OnClickButtonCheck();
    void OnClickButtonTixian();
    void OnClickButtonTip();

protected:
    void Start() override;

private:
    static inline int tipIndex = 0;
};

}  // namespace HongbaoStarter
