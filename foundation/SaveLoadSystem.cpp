/*
 * Loads the save root and decides when stored settings are written out. The registered instance
 * listens for scene loads and runs a timer in Update; both end in CommitIfChanged, which restarts
 * the interval. SLS reaches the records through that same instance.
 */
#include "foundation/SaveLoadSystem.h"

#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "services/NativeAdManger.h"

void SaveLoadSystem::Awake() {
    // The base call registers this object first; the Instance() test below depends on it to keep a
    // duplicate from listening.
    MonoSingleton::Awake();
    Data_ = std::make_unique<SaveLoadData>();
    Data_->Load();
    engine::DontDestroyOnLoad(gameObject());
    if (Instance() != this) return;
    lastCommit_ = engine::Time::unscaledTimeAsDouble();
    levelLoadedToken_ = engine::Engine::Current().scenes().sceneLoaded.Add(
        [self = engine::Ref<SaveLoadSystem>(this)](engine::Scene*, engine::LoadSceneMode) {
            if (self) self->CommitIfChanged();
        });
    listening_ = true;
}

void SaveLoadSystem::OnDestroy() {
    if (listening_) engine::Engine::Current().scenes().sceneLoaded.Remove(levelLoadedToken_);
}

void SaveLoadSystem::Update() {
    if (Instance() != this) return;
    if (engine::Time::unscaledTimeAsDouble() - lastCommit_ >= commitInterval) CommitIfChanged();
    TellWhenSavingFails();
}

void SaveLoadSystem::CommitIfChanged() {
    // Reset even when nothing is written, so the next timed check is a full commitInterval away.
    lastCommit_ = engine::Time::unscaledTimeAsDouble();
    if (engine::Prefs().HasUnsavedChanges()) engine::Prefs().Save();
}

// Once each time saving starts to fail: the game goes on, and the next commits try again.
void SaveLoadSystem::TellWhenSavingFails() {
    const bool failing = !engine::Prefs().saveError().empty();
    if (failing && !failureTold_) {
        if (NativeAdManger::IsInstantiated())
            NativeAdManger::Instance()->PopTip(kSaveFailedTip);
        else
            engine::Log::Error(std::string("toast: ") + kSaveFailedTip);
    }
    // Following the current state lets a new failure be told again: failing, failing, fine,
    // failing tells twice.
    failureTold_ = failing;
}

SaveLoadData& SLS::Data() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    // Throws rather than dereference missing records; Ready lets a caller ask first.
    if (!system || !system->HasData()) throw std::logic_error("the save records are used before the save system exists");
    return system->Data();
}

bool SLS::Ready() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    return system && system->HasData();
}
