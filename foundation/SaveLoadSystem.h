#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SaveLoadData.h"

// Creates and loads the save root when the main scene starts; lives for the whole run. It also
// commits the stored settings after each level change and, while something changed, every few
// seconds, so a killed game loses little; a commit that fails is told to the player and tried
// again at the next one.
class SaveLoadSystem : public MonoSingleton<SaveLoadSystem> {
public:
    // unscaled seconds between commits while something waits to be saved
    float commitInterval = 3.0f;
    // the toast when a commit fails
    static constexpr const char* kSaveFailedTip = "存档保存失败，请检查存储空间，稍后会自动重试";

    SaveLoadData& Data() { return *Data_; }
    bool HasData() const { return Data_ != nullptr; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CommitIfChanged();
    void TellWhenSavingFails();

    std::unique_ptr<SaveLoadData> Data_;
    double lastCommit_ = 0.0;
    bool failureTold_ = false;
    engine::Event<>::Token levelLoadedToken_ = 0;
    bool listening_ = false;
};

// Static access to the save root: SLS::Data().GameData.Level.
struct SLS {
    static SaveLoadData& Data();
    // whether a save system has loaded the records (the back key during boot asks)
    static bool Ready();
};
