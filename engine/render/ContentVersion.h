#pragma once
#include <atomic>
#include <cstdint>

namespace engine {

// A number for each state of a mesh or picture, never given twice in a run (and never 0): a
// resource made where a freed one lay never reads as the one before it, to an upload or a view
// comparing what it drew.
inline std::uint64_t NextContentVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace engine
