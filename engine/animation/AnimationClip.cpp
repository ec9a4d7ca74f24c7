/*
 * Reads clips from JSON and answers what offset a part has at a given time. Parsing sorts keys and
 * events by time once, and sampling relies on that order for its binary search. A track yields a
 * plain vector, which SampleOffset turns into the matching field of a PoseOffset, leaving fields
 * without a track at identity. Errors inside the parser travel as exceptions up to Parse, which
 * turns them into the set's error text.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/text/Format.h"

namespace engine {

// Rotations blend as quaternions, along the shorter arc. Keys inside a track differ: their Euler
// degrees are mixed one by one, so a track from 0 to 270 degrees passes through 135.
PoseOffset PoseOffset::Blend(const PoseOffset& a, const PoseOffset& b, float w) {
    PoseOffset out;
    out.position = glm::mix(a.position, b.position, w);
    out.rotation = glm::slerp(a.rotation, b.rotation, w);
    out.scale = glm::mix(a.scale, b.scale, w);
    return out;
}

// Times outside the keys hold the first or last value, and a track without keys gives the neutral
// value of its property: 1 for scale, 0 for the others. In between, keys at 1 s and 3 s sampled at
// 1.5 s give a weight of 0.25.
glm::vec3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return property == Property::Scale ? glm::vec3(1.0f) : glm::vec3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time; the two returns above ensure that it exists and has a
    // key before it. Two keys at the same time make a jump: with keys at 0, 1, 1 and 2, sampling
    // at 1 starts from the second key at 1.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    const float w = span > 0.0f ? (time - a.time) / span : 1.0f;
    return glm::mix(a.value, b.value, w);
}

// Where two tracks share a path and a property, the later one in the list wins; they are not added
// up.
PoseOffset AnimationClip::SampleOffset(const std::string& path, float time) const {
    PoseOffset offset;
    for (const AnimationTrack& track : tracks) {
        if (track.path != path) continue;
        const glm::vec3 v = track.Sample(time);
        switch (track.property) {
            case AnimationTrack::Property::Position: offset.position = v; break;
            case AnimationTrack::Property::Rotation: offset.rotation = Transform::Euler(v); break;
            case AnimationTrack::Property::Scale: offset.scale = v; break;
        }
    }
    return offset;
}

std::vector<std::string> AnimationClip::Paths() const {
    std::vector<std::string> paths;
    for (const AnimationTrack& track : tracks)
        if (std::find(paths.begin(), paths.end(), track.path) == paths.end()) paths.push_back(track.path);
    return paths;
}

std::shared_ptr<const AnimationClip> AnimationClipSet::Find(const std::string& name) const {
    for (const auto& clip : clips)
        if (clip->name == name) return clip;
    return nullptr;
}

namespace {

AnimationTrack::Property ParseProperty(const std::string& text) {
    if (text == "position") return AnimationTrack::Property::Position;
    if (text == "rotation") return AnimationTrack::Property::Rotation;
    if (text == "scale") return AnimationTrack::Property::Scale;
    throw std::runtime_error("unknown track property '" + text + "'");
}

AnimationClip ParseClip(const nlohmann::json& j) {
    AnimationClip clip;
    clip.name = j.at("name").get<std::string>();
    clip.length = j.at("length").get<float>();
    // Looping playback subtracts the length round by round, so zero would make no headway. Written
    // as a negated test, it turns away NaN as well.
    if (!(clip.length > 0.0f)) throw std::runtime_error("clip '" + clip.name + "': length must be above 0");
    clip.loop = j.value("loop", false);
    for (const auto& t : j.value("tracks", nlohmann::json::array())) {
        AnimationTrack track;
        track.path = t.value("path", "");
        track.property = ParseProperty(t.at("property").get<std::string>());
        for (const auto& k : t.at("keys")) {
            if (!k.is_array() || k.size() != 4)
                throw std::runtime_error("clip '" + clip.name + "': a key is [time, x, y, z]");
            track.keys.push_back({k[0].get<float>(), {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}});
        }
        // The stable sort keeps keys of equal time in file order, which decides the value before
        // and after a jump.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        clip.tracks.push_back(std::move(track));
    }
    for (const auto& e : j.value("events", nlohmann::json::array()))
        clip.events.push_back({e.at("time").get<float>(), e.at("name").get<std::string>()});
    // Events at the same time stay in file order, the order in which they are later raised.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

// All or nothing: one bad clip empties the whole set, so a set with an error holds no clips.
AnimationClipSet AnimationClipSet::Parse(const std::string& text) {
    AnimationClipSet set;
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        for (const auto& c : root.at("clips")) set.clips.push_back(std::make_shared<AnimationClip>(ParseClip(c)));
    } catch (const std::exception& e) {
        set.clips.clear();
        set.error = e.what();
    }
    return set;
}

// A read error is passed on as ReadTextFile worded it; a parse error gets the path put in front,
// since Parse knows only the text.
AnimationClipSet AnimationClipSet::Load(const std::string& path) {
    std::string error;
    const std::string text = ReadTextFile(path, error);
    if (!error.empty()) {
        AnimationClipSet set;
        set.error = error;
        return set;
    }
    AnimationClipSet set = Parse(text);
    if (!set.ok()) set.error = path + ": " + set.error;
    return set;
}

}  // namespace engine
