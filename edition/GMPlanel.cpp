#include "edition/GMPlanel.h"

#include <string>

#include "arena/PassiveController.h"
#include "edition/HongbaoData.h"
#include "edition/WholeNumberText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/InputField.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LeagueController.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"

void GMPlanel::OnEnable() { NativeAdManger::Instance()->ClosePushView(); }

void GMPlanel::OnDisable() { NativeAdManger::Instance()->OpenPushView(); }

void GMPlanel::Hide() { gameObject()->SetActive(false); }

void GMPlanel::SkipLevel() {
    const std::optional<int> target = level ? ParseWholeNumber(level->text()) : std::nullopt;
    if (!target) return;
    if (*target <= 1) {
        NativeAdManger::Instance()->PopTip("输入关卡数需要大于1");
        return;
    }
    // the counter holds the fights started; the next fight raises it to the level asked for
    GlobalDate::SetLevel(*target - 1);
    engine::Time::SetTimeScale(1.0f);
    Hide();
    engine::Log::Info("GM: the next ordinary fight is level " + std::to_string(*target));
}

void GMPlanel::CleanUp() {
    engine::Time::SetTimeScale(1.0f);
    // erased and flushed together, so a crash now cannot bring the old save back
    engine::Prefs().DeleteAll();
    engine::Prefs().Save();
    // the records and the run-long copies of them start again, so nothing writes old progress back
    SLS::Data().Load();
    HongbaoStarter::HongbaoData::ResetShared();
    if (Passive::PassiveController* passive = Passive::PassiveController::Instance()) passive->LoadOrBuildTracks();
    if (LeagueController* league = LeagueController::Instance()) league->CalculateLeagueEnum();
    Hide();
    engine::Log::Info("GM: the save is erased");
    if (GameC* game = GameC::Instance()) game->LoadLevel(GameC::LevelKeyData::MergeLevel);
}
