#pragma once
#include <string>
#include <vector>

#include "foundation/PoolManager.h"

// Fills the object pools of a scene on its first frame.
class PoolGenerator : public engine::Component {
public:
    struct PoolData {
        std::string name;  // the template's name, as the editor shows it
        PoolTemplate prefab;
        int count = 0;
    };

    std::vector<PoolData> pools;

protected:
    void Start() override;
};
