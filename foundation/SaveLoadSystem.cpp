#include "foundation/SaveLoadSystem.h"

#include <stdexcept>

void SaveLoadSystem::Awake() {
    MonoSingleton::Awake();
    Data_ = std::make_unique<SaveLoadData>();
    Data_->Load();
    engine::DontDestroyOnLoad(gameObject());
}

SaveLoadData& SLS::Data() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    if (!system || !system->HasData()) throw std::logic_error("the save records are used before the save system exists");
    return system->Data();
}

bool SLS::Ready() {
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    return system && system->HasData();
}
