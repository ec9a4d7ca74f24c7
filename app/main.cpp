/*
 * Runs one game session from arguments to exit code: parse, start, run, flush, then the optional
 * dump. Errors go to stderr, so stdout carries only the help text or the JSON.
 */
#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSession.h"

namespace {
// Ctrl-C, a polite kill and a closed terminal end the run like a quit, so the store is flushed.
void RequestQuitOnSignal(int) { GameSession::RequestQuitFromSignal(); }
}  // namespace

int main(int argc, char** argv) {
    // Installed before the session starts, so a signal during loading is remembered and Run then
    // ends without a frame.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, RequestQuitOnSignal);
    const ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "barrel-brawl: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return 0;
    }
    GameSession session(parsed.options);
    if (const std::string error = session.Start(); !error.empty()) {
        std::cerr << "barrel-brawl: " << error << "\n";
        return 2;
    }
    int code = session.Run();
    if (!session.runError().empty()) std::cerr << "barrel-brawl: " << session.runError() << "\n";
    if (!session.Flush()) {
        std::cerr << "barrel-brawl: the last changes were not saved: " << session.store().saveError() << "\n";
        // A failed save changes only a successful code; 1 or 3 from Run is kept.
        if (code == 0) code = 1;
    }
    if (parsed.options.dumpStore) std::cout << session.store().DumpJson() << "\n";
    return code;
}
