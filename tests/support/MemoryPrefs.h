#pragma once
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreInterface.h"

namespace testsupport {

// An in-memory store that stands as engine::Prefs() while it lives.
class MemoryPrefs : public engine::MemoryStore {
public:
    MemoryPrefs() { engine::SetPrefs(this); }
    ~MemoryPrefs() override { engine::SetPrefs(nullptr); }
    MemoryPrefs(const MemoryPrefs&) = delete;
    MemoryPrefs& operator=(const MemoryPrefs&) = delete;
};

}  // namespace testsupport
