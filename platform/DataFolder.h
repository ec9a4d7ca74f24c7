#pragma once
#include <string>

namespace platform {

// The data folder every reader of data uses: $BB_DATA_DIR, else the one beside the program
// (../share/barrel-brawl from its folder as installed; the build tree has the same layout).
std::string DefaultDataDir();

}  // namespace platform
