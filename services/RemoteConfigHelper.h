#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace platform {
class RemoteConfigService;
}

// Loads the tunables and balance assets from the remote-configuration service: sets the service's
// environment and writes the code defaults on waking, then checks the connection, fetches and waits
// the configured cooldown, again and again. Every completed fetch, whoever asked for it, overwrites
// the values; a failed one changes nothing.
class RemoteConfigHelper : public engine::Component {
public:
    float fethTimeout = 60.0f;  // seconds between two checks; the service's value after each fetch
    // the build's environment; empty takes the one the service was set up with
    std::string defaultEnvironmentID;
    std::string environmentID;  // empty takes defaultEnvironmentID
    bool isEnable = true;       // false: only the defaults are written
    std::string remoteConfigFetchCooldownKey = "ConfigFetchCooldown";
    std::string rarityKey = "RarityData";
    std::string startItemsKey = "StartItems";
    std::string enemyStatsCoef = "EnemyStatsCoef";
    std::string enableSnappingInInventory = "EnableSnappingInInventory";
    std::string minMaxRewardDropItems = "MinMaxRewardDropItems";
    std::string minMaxPlayerInLeague = "MinMaxPlayerInLeague";

    // the asset names whose JSON the service carries; each item's is its name code
    static constexpr const char* kRewardDropTableAsset = "RewardDropTable";
    static constexpr const char* kRarityWeightTableAsset = "RarityWeightTable";
    static constexpr const char* kLeagueValuesAsset = "LeagueValuesData";

    // the service asked; null takes the platform's current one when waking
    platform::RemoteConfigService* service = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The connectivity check, awaited by the loop; calls back with whether the device is online.
    virtual engine::Routine CheckConnection(std::function<void(bool)> callback);

private:
    engine::Routine FetchLoop();
    void OnConnectionChecked(bool online);
    void OnFetchCompleted(bool ok);
    // every value of the service's current configuration, in order
    void ApplyFetched();

    engine::Event<bool>::Token fetchCompletedToken_ = 0;
};
