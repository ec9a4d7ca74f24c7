#pragma once
#include <string>
#include <sys/types.h>

namespace testsupport {

// A private X display (Xvfb) for tests that open a window, with Mesa's software renderer.
// Sets DISPLAY and LIBGL_ALWAYS_SOFTWARE while it lives and puts DISPLAY back after.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return pid_ > 0; }
    // why there is no display (for the skip message)
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string error_;
    std::string savedDisplay_;
    bool hadDisplay_ = false;
};

// Pauses the leak checker while a window opens: the display libraries keep allocations it cannot
// trace back to them. No effect in builds without sanitizers.
class LeakCheckPause {
public:
    LeakCheckPause();
    ~LeakCheckPause();
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};

}  // namespace testsupport
