/*
 * Starts the international SDK with the current androidAppKey, which must be set beforehand;
 * without an SDK it only logs.
 */
#include "services/VantrelApp.h"

#include "engine/log/Log.h"
#include "platform/Platform.h"

void VantrelApp::Init() {
    platform::VantrelSdk* sdk = platform::Vantrel();
    if (!sdk) {
        engine::Log::Error("VantrelApp.Init: no international SDK in this run");
        return;
    }
    platform::VantrelSdk::Configuration configuration;
    configuration.appKey = androidAppKey;
    sdk->Start(configuration);
}
