#pragma once

// A save record: reads itself from and writes itself to the stored settings.
class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;
    virtual void Load() = 0;
    virtual void Save() = 0;
};
