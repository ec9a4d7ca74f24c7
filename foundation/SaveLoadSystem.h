#pragma once
#include <memory>

#include "foundation/MonoSingleton.h"
#include "foundation/SaveLoadData.h"

// Creates and loads the save root when the main scene starts; lives for the whole run.
class SaveLoadSystem : public MonoSingleton<SaveLoadSystem> {
public:
    SaveLoadData& Data() { return *Data_; }
    bool HasData() const { return Data_ != nullptr; }

protected:
    void Awake() override;

private:
    std::unique_ptr<SaveLoadData> Data_;
};

// Static access to the save root: SLS::Data().GameData.Level.
struct SLS {
    static SaveLoadData& Data();
    // whether a save system has loaded the records (the back key during boot asks)
    static bool Ready();
};
