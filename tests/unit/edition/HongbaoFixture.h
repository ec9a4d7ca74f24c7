#pragma once
#include "edition/HongbaoCtrl.h"
#include "unit/services/ServicesFixture.h"

namespace testsupport {

// The local publisher with the server parameter "hbsh" as given (absent when nullopt), and the
// red-packet state of a fresh run.
class HongbaoTest : public ServicesTest {
protected:
    void SetUp() override {
        HongbaoStarter::HongbaoCtrl::ResetRunState();
        ServicesTest::SetUp();
    }
    void TearDown() override {
        ServicesTest::TearDown();
        HongbaoStarter::HongbaoCtrl::ResetRunState();
    }
    void StartWithHbsh(std::optional<std::string> hbsh) {
        platform::PlatformSettings settings = Settings();
        if (hbsh) settings.serverParams["hbsh"] = *hbsh;
        settings.userId = "10086";
        settings.appId = "app42";
        StartPlatform(settings);
    }
};

}  // namespace testsupport
