/*
 * Moves, ages and spawns particles on the CPU. Update hands the frame's time step to Simulate,
 * which first advances and expires the living particles, then emits new ones through Emit and
 * EmitOne. time_, rateCarry_ and burstDone_ hold the position in the current emission cycle, and
 * Play resets all three. Simulate runs whether or not playing_ is set, so particles left by Stop
 * live out their time.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// each system draws its own numbers, so effects never shift the game's random draws
uint32_t g_nextSeed = 1;
}  // namespace

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Awake() {
    // Seeding comes before Play, because Play may emit at once and draws from random_.
    random_.seed(g_nextSeed++);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() { RenderWorld::Get().particleSystems.Add(this); }

void ParticleSystem::OnDisable() { RenderWorld::Get().particleSystems.Remove(this); }

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.playing_ = true;
        s.emitting_ = true;
        s.time_ = 0.0f;
        s.rateCarry_ = 0.0f;
        s.burstDone_.assign(s.bursts.size(), false);
        // a burst at the very start goes off with the call, as a player expects of "play"
        s.Simulate(0.0f);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& s) {
        s.playing_ = false;
        s.emitting_ = false;
        if (clear) s.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // a direction inside the cone about up, evenly over its cap
    const float maxAngle = glm::radians(std::clamp(shapeAngle, 0.0f, 180.0f));
    // A cap's area grows evenly with the cosine, so drawing that evenly avoids crowding at the
    // axis. An angle of 90 degrees gives cosines from 0 to 1, 180 the whole sphere.
    const float cosTheta = 1.0f - Random01() * (1.0f - std::cos(maxAngle));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Random01() * glm::two_pi<float>();
    const glm::vec3 localDirection(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    const Transform* t = transform();
    const glm::vec3 direction = t->TransformDirection(localDirection);
    Particle p;
    p.position = t->position() + direction * (shapeRadius * Random01());
    p.velocity = glm::length(direction) > 0.0f ? glm::normalize(direction) * startSpeed : glm::vec3(0.0f);
    // The floor keeps the divisions by lifetime in SizeOf and ColorOf away from zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // Size 2 with endSizeFactor 0.5 is 1.5 at half the lifetime.
    return p.size * (1.0f + (endSizeFactor - 1.0f) * t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = p.color;
    if (fadeOut) c.a *= 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return c;
}

void ParticleSystem::Simulate(float dt) {
    dt = std::max(dt, 0.0f);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravityModifier * kGravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission follows the movement, so new particles stay at age zero where they were placed
    // until the next call.
    if (emitting_) {
        const float cycle = std::max(duration, 1e-3f);
        float remaining = dt;
        // walk the cycle in pieces so a long step through a cycle's end still fires every burst
        do {
            // A looping cycle of 1 s stepped by 2.5 s from its start runs pieces of 1, 1 and 0.5.
            // The body runs once even for dt = 0, which is how Play fires bursts at time zero.
            const float step = std::min(remaining, cycle - time_);
            const float end = time_ + step;
            for (std::size_t i = 0; i < bursts.size(); ++i) {
                if (i >= burstDone_.size()) burstDone_.resize(bursts.size(), false);
                if (!burstDone_[i] && bursts[i].time <= end) {
                    burstDone_[i] = true;
                    Emit(bursts[i].count);
                }
            }
            // Carries fractions between steps: at 10 per second and 0.016 s steps, 0.16 adds up to
            // 1.12 on the seventh step, which emits one and keeps 0.12.
            rateCarry_ += rateOverTime * step;
            const int due = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(due);
            Emit(due);
            time_ = end;
            remaining -= step;
            if (time_ >= cycle) {
                if (!looping) {
                    emitting_ = false;
                    break;
                }
                time_ = 0.0f;
                burstDone_.assign(bursts.size(), false);
            }
        } while (remaining > 0.0f);
    }
    // A finished one-shot counts as playing until its last particle is gone.
    if (!emitting_ && playing_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
