#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

// Base of everything a Ref can point at: scene objects and their components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& Life() const { return life_; }
    // False once destroyed; an object asked to go stays alive until the end of the frame.
    bool IsAlive() const { return life_->alive; }
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    friend class Engine;
    void MarkDead() { life_->alive = false; }
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool destroyRequested_ = false;
};

}  // namespace engine
