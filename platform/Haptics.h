#pragma once

namespace platform {

// Vibration feedback.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Vibrate(float seconds, float strength) = 0;
};

// No rumble device here: every vibration is a log line.
class LoggedHaptics : public Haptics {
public:
    void Vibrate(float seconds, float strength) override;
};

}  // namespace platform
