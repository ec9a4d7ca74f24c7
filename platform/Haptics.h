#pragma once

namespace platform {

// Vibration feedback, with the player's switch: while off, vibrations do nothing.
class Haptics {
public:
    virtual ~Haptics() = default;
    void Vibrate(float seconds, float strength) {
        if (enabled_) Play(seconds, strength);
    }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

protected:
    virtual void Play(float seconds, float strength) = 0;

private:
    bool enabled_ = true;
};

// No rumble device here: every vibration is a log line.
class LoggedHaptics : public Haptics {
protected:
    void Play(float seconds, float strength) override;
};

}  // namespace platform
