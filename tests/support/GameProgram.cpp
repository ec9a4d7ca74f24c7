#include "support/GameProgram.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string OutputPath(const char* stream) {
    static int count = 0;
    return (std::filesystem::temp_directory_path() /
            ("bb-program-" + std::to_string(getpid()) + "-" + std::to_string(++count) + "." + stream))
        .string();
}

}  // namespace

GameProgram::GameProgram(const std::vector<std::string>& args) : outPath_(OutputPath("out")), errPath_(OutputPath("err")) {
    std::vector<std::string> words{BB_GAME_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    pid_ = fork();
    if (pid_ != 0) return;
    // the game goes with the test, even when the test dies without cleaning up
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open(outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    dup2(open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

GameProgram::~GameProgram() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove(outPath_, ignored);
    std::filesystem::remove(errPath_, ignored);
}

void GameProgram::Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

GameProgram::Result GameProgram::Wait(double timeoutSeconds) {
    Result result;
    if (pid_ <= 0) return result;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = ReadAll(outPath_);
    result.err = ReadAll(errPath_);
    return result;
}

GameProgram::Result GameProgram::Run(const std::vector<std::string>& args, double timeoutSeconds) {
    GameProgram program(args);
    return program.Wait(timeoutSeconds);
}

}  // namespace testsupport
