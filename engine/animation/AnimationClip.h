#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A pose change of one part, relative to the part's rest pose: position is added, rotation
// (Euler degrees) is applied after the rest rotation, scale multiplies the rest scale.
struct PoseOffset {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    // w = 0 gives a, w = 1 gives b
    static PoseOffset Blend(const PoseOffset& a, const PoseOffset& b, float w);
};

// Keyframes of one property of one part; the part is found by its path below the animator's object
// ("" is the object itself, "Body/LeftArm" a grandchild). Values between keys are interpolated linearly.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    struct Key {
        float time = 0.0f;
        glm::vec3 value{0.0f};
    };
    std::string path;
    Property property = Property::Position;
    std::vector<Key> keys;  // by time

    glm::vec3 Sample(float time) const;
};

// A named moment of a clip (the battle listens for "OnAttack", "OnDamageEnemy", "OnBulletSpawn").
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

// One motion: its length in seconds, whether it loops, keyframes on the model's parts and events.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time

    // The offset of the part at `path` at this time of the clip (identity when no track names it).
    PoseOffset SampleOffset(const std::string& path, float time) const;
    // Every part path the clip moves, once each, in track order.
    std::vector<std::string> Paths() const;
};

// Clips read from a data file: {"clips": [{"name", "length", "loop", "tracks": [{"path", "property":
// "position"|"rotation"|"scale", "keys": [[t, x, y, z], ...]}], "events": [{"time", "name"}]}]}.
struct AnimationClipSet {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::string error;  // empty when the text was read

    bool ok() const { return error.empty(); }
    // nullptr when no clip has the name
    std::shared_ptr<const AnimationClip> Find(const std::string& name) const;

    static AnimationClipSet Parse(const std::string& text);
    static AnimationClipSet Load(const std::string& path);
};

}  // namespace engine
