#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays the states of a controller on the parts below its object and raises the clips' events
// at their times. The animation system advances every enabled animator after LateUpdate, with or
// without a window; a state that is fading out still raises its events until the fade ends.
class Animator : public Component {
public:
    // set-up
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    bool HasState(const std::string& stateName) const;

    // playback; speed 0 freezes the pose and the events
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Starts the state from its beginning at once; unknown names are ignored.
    void Play(const std::string& stateName);
    // Starts the state from its beginning and fades to it over `normalizedTransition` times its
    // length (layer 0 is the only layer); unknown names are ignored.
    void CrossFade(const std::string& stateName, float normalizedTransition, int layer = 0);

    // what plays
    std::string currentStateName() const;
    // seconds into the current state's clip
    float currentStateTime() const;
    bool IsInTransition() const { return previous_.has_value(); }
    // weight of the state being faded to (1 when no fade runs)
    float transitionWeight() const;

    // Moves time on by dt seconds (scaled by the speeds), poses the parts and raises the events
    // crossed. The animation system calls it.
    void Advance(float dt);

    // every clip event, with its name; components of this object implementing
    // AnimationEventReceiver get them too
    Event<const std::string&> OnClipEvent;

protected:
    // an animator plays while it is enabled on an active object; the animation system joins the
    // engine with the first one
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        float time = 0.0f;
        bool fresh = true;  // events at time 0 still due
    };
    struct Binding {
        Ref<Transform> part;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 restScale{1.0f};
    };

    void Start(const std::string& stateName, float fadeSeconds);
    // advances one playing state and collects the names of the events it crossed
    void Step(Playing& playing, float dt, std::vector<std::string>& events) const;
    void ApplyPose();
    Binding* Bind(const std::string& path);
    void Raise(const std::vector<std::string>& events);

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.0f;
    std::optional<Playing> current_;
    std::optional<Playing> previous_;  // fading out
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    std::map<std::string, Binding> bindings_;
};

}  // namespace engine
