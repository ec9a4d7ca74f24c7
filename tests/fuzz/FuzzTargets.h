#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One reader of outside input, fed arbitrary bytes: it may refuse them, never crash or hang.
struct Target {
    std::string name;
    // seeds besides the corpus folder's files: files of the data folder, relative to it
    std::vector<std::string> dataSeeds;
    std::function<void(std::string_view input)> run;
};

// Every target: save records, data files, platform settings, input scripts, text formats.
const std::vector<Target>& Targets();

// Removes the files the targets wrote.
void RemoveScratchFiles();

// The data folder the data targets copy (BB_DATA_DIR, else the one beside the program).
std::string DataDir();

}  // namespace fuzz
