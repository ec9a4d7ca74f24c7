#pragma once
#include <functional>

// A full-screen curtain: Show closes it (covers the screen), Hide opens it. The callback comes
// once the animation has finished.
class ISceneFaderAnimation {
public:
    virtual ~ISceneFaderAnimation() = default;
    virtual void Show(std::function<void()> callback = nullptr) = 0;
    virtual void Hide(std::function<void()> callback = nullptr) = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;
};
