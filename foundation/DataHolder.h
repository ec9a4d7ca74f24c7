#pragma once
#include "foundation/DataHolderAssets.h"
#include "foundation/SingletonMono.h"

// Holds the balance assets for the whole run; remote configuration overwrites them field by field.
class DataHolder : public SingletonMono<DataHolder>, public DataHolderAssets {
protected:
    // A second holder removes its whole object; the first registers and survives scene loads.
    void Awake() override { RegisterPersistent(); }
};
