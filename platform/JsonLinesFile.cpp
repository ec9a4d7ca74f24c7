/*
 * Opens the file anew for each line and closes it on return, which flushes the line.
 */
#include "platform/JsonLinesFile.h"

#include <fstream>

#include "engine/log/Log.h"

namespace platform {

void JsonLinesFile::Append(const nlohmann::ordered_json& line) const {
    if (path_.empty()) return;
    std::ofstream out(path_, std::ios::app);
    if (!out) {
        engine::Log::Warning("cannot append to " + path_);
        return;
    }
    // Invalid UTF-8 is replaced, since the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace platform
