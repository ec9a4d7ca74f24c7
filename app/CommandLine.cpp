/*
 * Turns the program's arguments into a GameOptions value, or into a one-line error at the first
 * argument it cannot accept. ParseCommandLine walks the list once, splits off a value attached
 * with '=', and lets each branch fetch and check what its option needs. Numbers go through
 * ParseNumber, which rejects trailing text and values out of range. The default save folder is
 * filled in only after the whole list has passed, so options returned with an error may be half
 * filled and main does not use them.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/text/Format.h"

namespace {

// Accepts text only when strtoll consumes all of it and the result lies in [min, max]; on failure
// `out` keeps its old value. For example "12x" stops at 'x' and fails, and 4294967296 fails
// against the seed's maximum of 4294967295.
bool ParseNumber(const std::string& text, long long min, long long max, long long& out) {
    // Needed because strtoll reads an empty string as 0 with `end` already at the terminator,
    // which would pass the check below.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace

// The default folder is worked out when the text is built, so the help shows the path that applies
// in the current environment.
std::string UsageText() {
    return "usage: barrel-brawl [options]\n"
           "  --help            show this text\n"
           "  --headless        no window and no sound; fixed 1/60 s frames\n"
           "  --save-dir DIR    where saves and logs live (default: " +
           DefaultSaveDir() +
           ")\n"
           "  --seed N          seed the game's random generator\n"
           "  --frames N        quit after N frames\n"
           "  --dump-store      print every stored key and value as one JSON object on exit\n"
           "  --gallery         show every item as characters and as shelf models\n"
           "  --developer       a run for testers, with their tools (see the README)\n"
           "  --screenshot FILE save the window's last frame as a PNG file on exit\n"
           "  --channel NAME    the publisher's distribution channel (e.g. oppo, opposd, vivo)\n"
           "  --ads OUTCOME     how advertisements end headless: watch, close or unready\n"
           "  --script FILE     play input from a file, one action a line: 60 down 540 300,\n"
           "                    +1 move 540 400, 80 key escape, +0 await NAME, +0 tap NAME,\n"
           "                    +5 drag NAME1 NAME2, +5 swipe NAME DX DY (see the README)\n"
           "A value may also follow '=': --frames=120.\n";
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME=/home/me the
// result is /home/me/.local/share/barrel-brawl; with neither, the folder is relative to the
// working directory. Nothing is created here; SaveFolder::Open does that.
std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/barrel-brawl";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/barrel-brawl";
    return "./barrel-brawl-save";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    GameOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--frames=5" is "--frames 5"
        std::string arg = args[i];
        std::optional<std::string> attached;
        // Only arguments that begin with "--" are split, and at the first '=', so "--script=a=b"
        // yields the value "a=b". Anything else stays whole and ends up as an unknown option.
        if (const std::size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = arg.substr(equals + 1);
            arg.resize(equals);
        }
        // Takes the attached value if there is one, else the next argument, advancing `i` so that
        // the loop does not read it again as an option. An attached value may be empty, as in
        // "--seed=", and then the branch that asked for it has to judge it. Callers return at once
        // on false, since going on would let their own check replace this error.
        const auto value = [&](std::string& out) {
            if (attached) {
                out = *attached;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                result.error = "option " + arg + " needs a value";
                return false;
            }
            return true;
        };
        // Switches never consume the next argument, so a value can only reach them through '=', as
        // in "--headless=1", and that is an error.
        const auto flag = [&](bool& out) {
            if (attached) result.error = "option " + arg + " takes no value";
            out = true;
        };
        const auto quoted = [](const std::string& text) { return "'" + engine::PrintableExcerpt(text) + "'"; };
        std::string text;
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            flag(o.help);
        } else if (arg == "--gallery") {
            flag(o.gallery);
        } else if (arg == "--developer") {
            flag(o.developer);
        } else if (arg == "--headless") {
            flag(o.headless);
        } else if (arg == "--dump-store") {
            flag(o.dumpStore);
        } else if (arg == "--save-dir") {
            if (!value(o.saveDir)) return result;
            if (o.saveDir.empty()) result.error = "option --save-dir needs a folder";
        } else if (arg == "--channel") {
            if (!value(text)) return result;
            // Not checked against a list here: an unknown name is no error, and GameSession::Start
            // only logs a warning about it.
            o.channel = text;
        } else if (arg == "--ads") {
            if (!value(text)) return result;
            if (text != "watch" && text != "close" && text != "unready")
                result.error = "option --ads needs watch, close or unready, not " + quoted(text);
            else
                o.ads = text;
        } else if (arg == "--script") {
            if (!value(o.script)) return result;
            if (o.script.empty()) result.error = "option --script needs a file name";
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return result;
            if (o.screenshot.empty()) result.error = "option --screenshot needs a file name";
        } else if (arg == "--seed") {
            if (!value(text)) return result;
            // The bounds match uint32_t, which keeps the narrowing cast below lossless.
            if (!ParseNumber(text, 0, std::numeric_limits<uint32_t>::max(), number))
                result.error = "option --seed needs a whole number from 0 to 4294967295, not " + quoted(text);
            else
                o.seed = static_cast<uint32_t>(number);
        } else if (arg == "--frames") {
            if (!value(text)) return result;
            // The -1 that means "no limit" is only the default and cannot be typed. 0 is valid and
            // makes GameSession::Run end before its first frame.
            if (!ParseNumber(text, 0, std::numeric_limits<int>::max(), number))
                result.error = "option --frames needs a whole number of at least 0, not " + quoted(text);
            else
                o.frames = static_cast<int>(number);
        } else {
            // Quotes args[i] rather than `arg`, so the message shows the argument as typed, with
            // any "=value" part. No value has been fetched in this branch, so `i` still points at
            // it.
            result.error = "unknown option " + quoted(args[i]) + " (see --help)";
        }
        if (!result.error.empty()) return result;
    }
    // refused now rather than after a whole run
    if (o.headless && !o.screenshot.empty()) {
        result.error = "option --screenshot needs a window, so it cannot go with --headless";
        return result;
    }
    // An empty folder given explicitly was refused above, so empty here means that the option was
    // absent.
    if (o.saveDir.empty()) o.saveDir = DefaultSaveDir();
    return result;
}
