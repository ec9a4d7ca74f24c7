#pragma once

// Whether this run is for testers (started with --developer): only then does the main scene hold
// the testers' tools. An ordinary run has no route to them.
class DeveloperRun {
public:
    static bool IsOn() { return on_; }
    // The session sets it before the first scene loads.
    static void Set(bool on) { on_ = on; }

private:
    static inline bool on_ = false;
};
