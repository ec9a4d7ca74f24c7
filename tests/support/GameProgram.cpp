#include "support/GameProgram.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr uid_t kNobodyId = 65534;

// Reads the pipe to its end into the text, on its own thread, so the program never waits for us.
std::thread Drain(int fd, std::string& text) {
    return std::thread([fd, &text] {
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
        close(fd);
    });
}

}  // namespace

GameProgram::GameProgram(const std::vector<std::string>& args, const ProgramSetting& setting) {
    // everything the child needs is made before the fork: it only calls what is safe there
    std::vector<std::string> words{BB_GAME_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        bool replaced = false;
        for (const auto& [name, value] : setting.environment) replaced = replaced || entry.rfind(name + "=", 0) == 0;
        for (const std::string& name : setting.unset) replaced = replaced || entry.rfind(name + "=", 0) == 0;
        if (!replaced) variables.push_back(entry);
    }
    for (const auto& [name, value] : setting.environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const rlimit fileLimit{static_cast<rlim_t>(setting.maxFileBytes), static_cast<rlim_t>(setting.maxFileBytes)};

    // pipes, not files: a file-size limit given to the program must not cut its messages
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        // the game goes with the test, even when the test dies without cleaning up
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(out[1], 1);
        dup2(err[1], 2);
        if (setting.maxFileBytes > 0) {
            // a write past the limit fails with "file too large" instead of ending the program
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &fileLimit);
        }
        if (setting.unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobodyId) != 0 || setuid(kNobodyId) != 0))
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    outReader_ = Drain(out[0], out_);
    errReader_ = Drain(err[0], err_);
}

GameProgram::~GameProgram() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (outReader_.joinable()) outReader_.join();
    if (errReader_.joinable()) errReader_.join();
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
    outReader_.join();
    errReader_.join();
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = std::move(out_);
    result.err = std::move(err_);
    return result;
}

GameProgram::Result GameProgram::Run(const std::vector<std::string>& args, const ProgramSetting& setting, double timeoutSeconds) {
    GameProgram program(args, setting);
    return program.Wait(timeoutSeconds);
}

}  // namespace testsupport
