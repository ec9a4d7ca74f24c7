#pragma once
#include <string>
#include <sys/types.h>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// How the program is started besides its arguments.
struct ProgramSetting {
    std::vector<std::pair<std::string, std::string>> environment;  // variables set for it
    std::vector<std::string> unset;                                 // variables taken away
    // run as the unprivileged user "nobody" when the tests run as root, so file permissions
    // hold for it (the save folder must be nobody's)
    bool unprivileged = false;
    // the largest file it may write, as a full disk would stop it; 0: no limit
    long maxFileBytes = 0;
};

// The built game program, run as a player runs it: its own process, exit code and output.
class GameProgram {
public:
    struct Result {
        int exitCode = -1;  // -1 when a signal ended it
        int signal = 0;
        std::string out;
        std::string err;
    };

    // Starts the program with these arguments; its standard output and error are collected.
    explicit GameProgram(const std::vector<std::string>& args, const ProgramSetting& setting = {});
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // Sends the signal (SIGKILL, SIGTERM ...).
    void Signal(int signal);
    // Waits for the end (killing it after timeoutSeconds) and reads what it wrote.
    Result Wait(double timeoutSeconds = 120);

    // Runs it to its end.
    static Result Run(const std::vector<std::string>& args, const ProgramSetting& setting = {}, double timeoutSeconds = 120);

private:
    pid_t pid_ = -1;
    std::string out_;
    std::string err_;
    std::thread outReader_;
    std::thread errReader_;
};

}  // namespace testsupport
