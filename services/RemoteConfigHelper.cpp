/*
 * Keeps the tunables and balance assets in step with the remote-configuration service. A routine
 * checks the connection and asks for a fetch, and the service's completion event, not the routine,
 * applies the result. The two sides meet in fethTimeout, which an applied fetch rewrites and the
 * routine reads for its next wait.
 */
#include "services/RemoteConfigHelper.h"

#include "engine/text/Format.h"
#include "foundation/DataHolder.h"
#include "foundation/InternetCheck.h"
#include "platform/Platform.h"
#include "services/RemoteAssetWriter.h"
#include "services/RemoteConfigData.h"

namespace {
constexpr float kConnectionTimeout = 5.0f;
}

void RemoteConfigHelper::Awake() {
    if (!service) service = platform::Current().remoteConfig;
    if (defaultEnvironmentID.empty() && service) defaultEnvironmentID = service->EnvironmentId();
    // With both identifiers empty, the service's own environment is read and set back unchanged.
    // An explicit environmentID wins over either default.
    if (environmentID.empty()) environmentID = defaultEnvironmentID;
    if (service) service->SetEnvironmentId(environmentID);
    RemoteConfigData::Instance()->SetDefaultValues();
    if (!isEnable || !service) return;
    // Subscribed before the loop starts, so the first fetch cannot complete unheard.
    fetchCompletedToken_ = service->OnFetchCompleted.Add([this](bool ok) { OnFetchCompleted(ok); });
    StartRoutine(FetchLoop());
}

void RemoteConfigHelper::OnDestroy() {
    // The listener captures this, so it must not outlive the component. A zero token means Awake
    // returned before subscribing.
    if (service && fetchCompletedToken_) service->OnFetchCompleted.Remove(fetchCompletedToken_);
}

engine::Routine RemoteConfigHelper::CheckConnection(std::function<void(bool)> callback) {
    co_await InternetCheck::CheckInternetConnection(std::move(callback), kConnectionTimeout);
}

engine::Routine RemoteConfigHelper::FetchLoop() {
    while (true) {
        co_await CheckConnection([this](bool online) { OnConnectionChecked(online); });
        // The delay is read anew each round. If a fetch is still under way at this point, its new
        // cooldown counts only from the following round.
        co_await engine::WaitForSeconds(fethTimeout);
    }
}

void RemoteConfigHelper::OnConnectionChecked(bool online) {
    engine::Log::Info("<color=blue>Internet connection: </color>" + engine::Format("{0}", online));
    // Offline, the round ends here and the loop tries again after the usual wait.
    if (online) service->Fetch();
}

void RemoteConfigHelper::OnFetchCompleted(bool ok) {
    if (ok) ApplyFetched();
}

void RemoteConfigHelper::ApplyFetched() {
    RemoteConfigData& config = *RemoteConfigData::Instance();
    DataHolder& assets = *DataHolder::Instance();
    // A missing key reads as an empty object, in which Overwrite finds no member to replace, so
    // the target keeps its values.
    const auto json = [this](const std::string& key) { return service->GetString(key, "{}"); };

    fethTimeout = service->GetFloat(remoteConfigFetchCooldownKey, 0.0f);
    config.isEnableSnappingInInventory = service->GetBool(enableSnappingInInventory, false);
    RemoteAssetWriter::Overwrite(json(minMaxPlayerInLeague), config.minMaxPlayerInLeague, minMaxPlayerInLeague);
    RemoteAssetWriter::Overwrite(json(minMaxRewardDropItems), config.minMaxPlayerDropCount, minMaxRewardDropItems);
    RemoteAssetWriter::Overwrite(json(kRewardDropTableAsset), assets.rewardDropTable, kRewardDropTableAsset);
    RemoteAssetWriter::Overwrite(json(kRarityWeightTableAsset), assets.rarityWeightTable, kRarityWeightTableAsset);
    // the league rows and item stats copy from a fresh record, so a key the service lacks keeps the asset
    if (service->HasKey(kLeagueValuesAsset)) {
        RemoteAssetWriter::CopyLeagues(json(kLeagueValuesAsset), assets.leagueValuesData, false,
                                       "leagueSettings.Clear===========================");
    }
    for (InventoryItemData& item : assets.itemsData.items) {
        if (service->HasKey(item.itemNameCode)) {
            RemoteAssetWriter::CopyItemStats(json(item.itemNameCode), item, item.itemNameCode);
        }
    }
    RemoteAssetWriter::Overwrite(json(rarityKey), assets.rarityData, rarityKey);
    RemoteAssetWriter::Overwrite(json(startItemsKey), assets.playerStartItems, startItemsKey);
}
