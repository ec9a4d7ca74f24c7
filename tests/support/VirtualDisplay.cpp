/*
 * Runs an Xvfb server as a child process and points this process at it through the environment.
 * The constructor looks for the program, tries display numbers until a server comes up, and
 * changes DISPLAY only then; the destructor stops the server and undoes that change. A positive
 * pid_ is the one sign of success, and on failure error_ holds the reason. LeakCheckPause is
 * separate and switches the leak checker off and on around a scope.
 */
#include "support/VirtualDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// The X libraries and Mesa's software renderer keep a few allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\nleak:libGLX_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\n"
           "leak:libasan.so\n";
}
// present in sanitizer builds only
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace testsupport {

namespace {

// An empty PATH entry means the current folder, so "a::b" is searched as a, then ".", then b. The
// result is empty when no folder has an executable Xvfb.
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

bool DisplayTaken(int n) {
    return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock");
}

}  // namespace

// The first number depends on the process id, so tests running side by side seldom start at the
// same one: pid 1234 starts at 90 + 34 = 124 and goes no further than 143.
VirtualDisplay::VirtualDisplay() {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        error_ = "no Xvfb on PATH";
        return;
    }
    // a display number nobody uses; another test may race us for it, so try a few
    for (int n = 90 + static_cast<int>(getpid() % 400), tries = 0; tries < 20; ++n, ++tries) {
        if (DisplayTaken(n)) continue;
        const std::string display = ":" + std::to_string(n);
        const char* argv[] = {xvfb.c_str(), display.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp", nullptr};
        const pid_t pid = fork();
        if (pid < 0) {
            error_ = "cannot start Xvfb";
            return;
        }
        if (pid == 0) {
            // the server goes with the test, even when the test dies without cleaning up
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, 1);
            dup2(devNull, 2);
            execv(argv[0], const_cast<char* const*>(argv));
            // Reached only when execv fails. _exit leaves out the exit handlers and buffered
            // output that the child copied from the test.
            _exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        bool up = false, exited = false;
        // Waits up to 100 * 50 ms, about five seconds, for the server's socket.
        for (int wait = 0; wait < 100 && !up && !exited; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            int status = 0;
            exited = waitpid(pid, &status, WNOHANG) == pid;
            // The exit check comes first because a server that lost the race for this number has
            // ended, while the socket found there belongs to the winner.
            up = !exited && std::filesystem::exists(socket);
        }
        if (!up) {
            if (!exited) {
                kill(pid, SIGTERM);
                // Collects the stopped child, so that no zombie is left before the next number is
                // tried.
                waitpid(pid, nullptr, 0);
            }
            continue;
        }
        pid_ = pid;
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        if (const char* old = std::getenv("DISPLAY")) {
            hadDisplay_ = true;
            savedDisplay_ = old;
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        return;
    }
    error_ = "Xvfb found no free display";
}

VirtualDisplay::~VirtualDisplay() {
    // With pid_ still -1, kill would signal every process this user may reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    if (hadDisplay_)
        setenv("DISPLAY", savedDisplay_.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

LeakCheckPause::LeakCheckPause() {
    // The weak symbol has a null address when no sanitizer is linked in.
    if (__lsan_disable) __lsan_disable();
}

LeakCheckPause::~LeakCheckPause() {
    if (__lsan_enable) __lsan_enable();
}

}  // namespace testsupport
