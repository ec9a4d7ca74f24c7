#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// The built game program, run as a player runs it: its own process, exit code and output.
class GameProgram {
public:
    struct Result {
        int exitCode = -1;  // -1 when a signal ended it
        int signal = 0;
        std::string out;
        std::string err;
    };

    // Starts the program with these arguments (standard output and error go to files).
    explicit GameProgram(const std::vector<std::string>& args);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // Sends the signal (SIGKILL, SIGTERM ...).
    void Signal(int signal);
    // Waits for the end (killing it after timeoutSeconds) and reads what it wrote.
    Result Wait(double timeoutSeconds = 120);

    // Runs it to its end.
    static Result Run(const std::vector<std::string>& args, double timeoutSeconds = 120);

private:
    pid_t pid_ = -1;
    std::string outPath_;
    std::string errPath_;
};

}  // namespace testsupport
