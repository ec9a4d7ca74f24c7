#include "edition/Test.h"

#include "edition/ButtonTixian.h"
#include "edition/HongbaoCtrl.h"
#include "edition/HongbaoFloatTips.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/store/Store.h"

namespace HongbaoStarter {

namespace {

void LogBack() { engine::Log::Info("Test: back from the red packets"); }

const char* const kSampleTips[] = {"fasdfasdfasdfsfadsfasdfa", "金额不足30元", "金额不足30元\nasdfadsfasdfa\n发送到发"};

}  // namespace

void Test::Start() {
    engine::Log::Info("Test: CheckShowHongbao");
    HongbaoCtrl::CheckShowHongbao(LogBack);
    if (ButtonTixian* button = engine::FindObjectOfType<ButtonTixian>()) {
        button->onShowTixianWin.Add([] { engine::Log::Info("Test: onShowTixianWin"); });
        button->onBackFromTixianWin.Add([] { engine::Log::Info("Test: onBackFromTixianWin"); });
    }
}

void Test::OnClickButtonReset() {
    engine::Prefs().DeleteAll();
    engine::Prefs().Save();
}

void Test::OnClickButtonCheck() { HongbaoCtrl::CheckShowHongbao(LogBack); }

void Test::OnClickButtonTixian() { HongbaoCtrl::ShowTixianWin(LogBack); }

void Test::OnClickButtonTip() {
    HongbaoFloatTips::Show(kSampleTips[tipIndex], 2.0f);
    tipIndex = (tipIndex + 1) % 3;
}

}  // namespace HongbaoStarter
