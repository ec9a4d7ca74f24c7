#include "platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string DefaultDataDir() {
    if (const char* dir = std::getenv("BB_DATA_DIR"); dir && *dir) return dir;
    // found from the program itself, so a moved or installed copy still finds its data
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return BB_DATA_FROM_PROGRAM;
    return (program.parent_path() / BB_DATA_FROM_PROGRAM).lexically_normal().string();
}

}  // namespace platform
