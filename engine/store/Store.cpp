#include "engine/store/Store.h"

namespace engine {
namespace {

Store* installed = nullptr;

}  // namespace

Store& Prefs() {
    static MemoryStore fallback;
    return installed != nullptr ? *installed : fallback;
}

void SetPrefs(Store* store) { installed = store; }

}  // namespace engine
