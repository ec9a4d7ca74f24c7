#pragma once
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

// Simple particles: bursts and a steady rate, each particle flying off with a start speed, size and
// colour, pulled by gravity, shrinking and fading out over its lifetime. Simulated in Update, also
// headless, so the game can ask whether it still plays; drawn as soft round billboards.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 10;
    };
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color;
    };

    // main
    float duration = 1.0f;  // one cycle of bursts and rate
    bool looping = false;
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    float startLifetime = 1.0f;
    float startSpeed = 3.0f;
    float startSize = 0.2f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    float gravityModifier = 0.0f;  // times 9.81 downwards
    int maxParticles = 200;
    // emission
    float rateOverTime = 0.0f;  // particles per second while emitting
    std::vector<Burst> bursts{Burst{}};
    // shape: a cone about the object's up axis
    float shapeAngle = 30.0f;  // degrees from up; 180 sprays every way
    float shapeRadius = 0.05f;
    // over the lifetime: size at the end relative to the start, and fading
    float endSizeFactor = 0.3f;
    bool fadeOut = true;

    // Starts a cycle (again), also on the child systems when asked.
    void Play(bool withChildren = true);
    // Stops emitting; the flying particles live out their time unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Sends off count particles now.
    void Emit(int count);
    // Advances by dt seconds (Update does this each frame).
    void Simulate(float dt);

    // playing: started and not stopped; a finished non-looping cycle stops once its particles are gone
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // playing or with particles left
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // seconds into the current cycle
    float time() const { return time_; }
    // how a particle looks now, after shrinking and fading with its age
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

protected:
    void Awake() override;
    // particles are drawn while the system is enabled on an active object
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void EmitOne();
    float Random01();

    std::vector<Particle> particles_;
    std::vector<bool> burstDone_;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    std::minstd_rand random_;
};

}  // namespace engine
