/*
 * Routes Prefs() to the installed store or a built-in fallback, and holds the parts of Store that
 * work on top of any implementation.
 */
#include "engine/store/Store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

Store* installed = nullptr;

}  // namespace

Store& Prefs() {
    static MemoryStore fallback;
    return installed != nullptr ? *installed : fallback;
}

// The pointer is not owned: the store must outlive its time here.
void SetPrefs(Store* store) { installed = store; }

const std::string& Store::saveError() const {
    static const std::string none;
    return none;
}

int Store::AddToInt(const std::string& key, int amount) {
    // The 64-bit sum can't overflow, so INT_MAX + 1 reaches the clamp intact and comes back as
    // INT_MAX.
    const std::int64_t sum = std::int64_t{GetInt(key, 0)} + amount;
    const int value = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    SetInt(key, value);
    return value;
}

}  // namespace engine
