/*
 * Shows switchOn only when the SDK is present and answers exactly "0"; otherwise shows switchOff.
 */
#include "services/ADIconShow.h"

#include "platform/Platform.h"

void ADIconShow::OnEnable() {
    platform::PublisherSdk* sdk = platform::Publisher();
    const bool on = sdk && sdk->CustomSwitch("vlogo") == "0";
    if (switchOn) switchOn->SetActive(on);
    if (switchOff) switchOff->SetActive(!on);
}
