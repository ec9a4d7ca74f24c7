#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the player or a test asked for on the command line.
struct GameOptions {
    bool headless = false;
    std::string saveDir;          // empty: the default folder
    std::optional<uint32_t> seed;
    int frames = -1;              // quit after this many frames; -1 runs until quit
    bool dumpStore = false;
    std::string screenshot;       // PNG of the window's last frame, written after the last frame
    std::string script;           // scripted pointer and key input, one action a line
    std::optional<std::string> channel;  // the publisher's distribution channel
    std::optional<std::string> ads;      // how advertisements end when nobody watches: watch, close, unready
    bool gallery = false;         // open the model gallery instead of the game
    bool developer = false;       // the testers' tools in the main scene
    bool help = false;
};

struct ParsedCommandLine {
    GameOptions options;
    std::string error;  // one line; empty when the command line is fine
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// $XDG_DATA_HOME/barrel-brawl, else ~/.local/share/barrel-brawl
std::string DefaultSaveDir();
