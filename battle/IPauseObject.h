#pragma once

// Something an ultimate freezes while it plays: the units, their movers and their animators.
class IPauseObject {
public:
    virtual ~IPauseObject() = default;
    virtual void PauseOn() = 0;
    virtual void PauseOff() = 0;
};
