// A seeded mutation loop over the readers of outside input. Each target starts from its corpus
// (tests/fuzz/corpus/<target>/ and the data files it reads), mutates the inputs and feeds them
// to the reader; a crash or a sanitizer report fails the run. The seed and run count repeat a run.
//   bb_fuzz [--runs N] [--seed S] [--max-bytes B] [target ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Corpus(const fuzz::Target& target) {
    std::vector<std::string> corpus;
    const fs::path folder = fs::path(BB_FUZZ_CORPUS) / target.name;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder)) corpus.push_back(ReadFile(entry.path()));
    for (const std::string& file : target.dataSeeds) corpus.push_back(ReadFile(fs::path(fuzz::DataDir()) / file));
    if (corpus.empty()) corpus.push_back("");
    return corpus;
}

// Pieces that readers treat specially: numbers at the edges of their types, JSON's marks,
// the script's separators, paths out of a folder.
const char* const kTokens[] = {"null", "true", "-1", "0", "1e300", "-1e300", "2147483648", "-2147483649",
                               "18446744073709551616", "NaN", "{", "}", "[", "]", "\"", ",", ":", "\\u0000",
                               "+", "/", "|", "//", "../..", "\n", "\r\n", " ", "#", "{0:F-1}", "{0:N99}", "\xff\xfe",
                               "await", "tap", "drag", "swipe", "key", "down"};

std::string Mutate(std::string input, const std::vector<std::string>& corpus, std::mt19937_64& random, std::size_t maxBytes) {
    const auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(random() % n); };
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) {
        const std::size_t at = pick(input.size() + 1);
        switch (random() % 7) {
            case 0: if (!input.empty()) input[pick(input.size())] ^= static_cast<char>(1 << (random() % 8)); break;
            case 1: input.insert(at, 1, static_cast<char>(random() % 256)); break;
            case 2: input.erase(at, pick(16) + 1); break;
            case 3: input.insert(at, kTokens[pick(std::size(kTokens))]); break;
            case 4: {
                const std::size_t from = pick(input.size() + 1);
                input.insert(at, input.substr(from, pick(64) + 1));
                break;
            }
            case 5: {
                const std::string& other = corpus[pick(corpus.size())];
                const std::size_t from = pick(other.size() + 1);
                input = input.substr(0, at) + other.substr(from);
                break;
            }
            default:
                // a digit run replaced by another number
                if (const std::size_t digit = input.find_first_of("0123456789", at); digit != std::string::npos)
                    input.replace(digit, 1, std::to_string(static_cast<long long>(random())));
                break;
        }
    }
    if (input.size() > maxBytes) input.resize(maxBytes);
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    unsigned long long seed = 1;
    std::size_t maxBytes = 64 * 1024;
    std::vector<std::string> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) runs = std::atol(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--max-bytes" && i + 1 < argc) maxBytes = std::strtoull(argv[++i], nullptr, 10);
        else chosen.push_back(arg);
    }
    engine::Log::SetStderr(false);  // every refused input is logged; the run reports only its end
    for (const fuzz::Target& target : fuzz::Targets()) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), target.name) == chosen.end()) continue;
        std::printf("%-34s ", target.name.c_str());
        std::fflush(stdout);  // a crash shows which reader it was
        const std::vector<std::string> corpus = Corpus(target);
        std::mt19937_64 random(seed);
        const auto started = std::chrono::steady_clock::now();
        for (const std::string& input : corpus) target.run(input);
        for (long run = 0; run < runs; ++run) {
            engine::Log::ClearCaptured();
            target.run(Mutate(corpus[random() % corpus.size()], corpus, random, maxBytes));
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("%ld inputs, seed %llu, %.1f s\n", runs, seed, seconds);
    }
    fuzz::RemoveScratchFiles();
    return 0;
}
