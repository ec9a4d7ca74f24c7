#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimePlatform.h"

// Shows the model made for the phone the game runs on: Android's or the iPhone's.
class PlatformModelChange : public engine::Component {
public:
    // keeps curPlatform as set, to try either model away from the phone
    bool isDebug = false;
    engine::RuntimePlatform curPlatform = engine::RuntimePlatform::Android;
    engine::Ref<engine::GameObject> androidModel;
    engine::Ref<engine::GameObject> IOSModel;

protected:
    void Awake() override;
};
