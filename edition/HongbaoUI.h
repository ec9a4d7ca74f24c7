#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace HongbaoStarter {

// A red-packet window: shown with a back handler, hidden with or without calling it.
class HongbaoUI : public engine::Component {
public:
    using Handler = std::function<void()>;

    // the panel that pops in when the window shows
    engine::Ref<engine::Transform> panel;

    virtual void Show(Handler handlerBack);
    virtual void Hide(bool invokeHandlerBack);

protected:
    Handler handlerBack;
    // The push view, native advertisement and banner stay closed while a window is open.
    static void CloseAdvertisements();
    static void ReopenAdvertisementsInMenu();
};

}  // namespace HongbaoStarter
