#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

// The base of the offer pop-ups.
class OfferBase : public engine::Component {
public:
    using Action = std::function<void()>;
    virtual void Show(const std::string& /*adpos*/, Action /*onShowed*/, Action /*onHided*/) {}
    virtual void Hide(Action onHided) {
        if (onHided) onHided();
    }
};
