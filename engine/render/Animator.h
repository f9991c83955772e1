#pragma once
// A small state machine of keyframe animations on an object and its
// children: named states of tracks (a child path, a property, keys), bool
// and trigger parameters with transitions between states, and an event each
// time a state is left. Runs in Update on scaled time. A state that does not
// loop holds its last pose and stops writing, so tweens may move the same
// objects afterwards.
//
// Template fields:
//   "defaultState": "Idle"             (entered when the animator starts)
//   "speed": 1
//   "states": [{"name": "BOX_FULL", "length": 0.4 (0: the last key's time),
//               "loop": false, "speed": 1,
//               "tracks": [{"path": "" (this object) or "Child/Grandchild",
//                           "property": "localPosition" | "localScale" | "localRotationZ" | "color" | "alpha",
//                           "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.15, "v": [1.25, 1.25, 1]}]}]}]
//   "parameters": [{"name": "isOpen", "value": false, "trigger": false}]
//   "transitions": [{"from": "Idle" ("" or "Any": any state), "to": "Open",
//                    "parameter": "isOpen" (empty: none), "value": true,
//                    "hasExitTime": false (true: only once "from" has played through)}]
//   "stateExited": [{"ref": "", "component": "Type", "method": "Name"}]  (gets the state's name)
// A state may carry behaviours by registered name ("behaviours": ["Name"]):
// each is told when its state is entered and when it is left.
// Key values: localPosition 2 or 3 numbers (z kept with 2), localScale 1
// (all axes), 2 or 3, localRotationZ 1 (degrees), color 3 or 4 (of the
// object's SpriteRenderer), alpha 1.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ke {

class SpriteRenderer;

enum class AnimatedProperty : int { LocalPosition = 0, LocalScale = 1, LocalRotationZ = 2, Color = 3, Alpha = 4 };
std::string_view ToString(AnimatedProperty p);
bool TryParse(std::string_view text, AnimatedProperty& out);

struct AnimationKey {
    float t = 0;
    std::vector<float> v;
    static void Reflect(TypeBuilder<AnimationKey>& b);
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScale;
    std::vector<AnimationKey> keys;
    static void Reflect(TypeBuilder<AnimationTrack>& b);
};

struct AnimatorState {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    // Registered names of the behaviours the state carries.
    std::vector<std::string> behaviours;
    // The time the state lasts (length, or the last key's time when 0).
    float Duration() const;
    static void Reflect(TypeBuilder<AnimatorState>& b);
};

struct AnimatorParameter {
    std::string name;
    bool value = false;
    bool trigger = false;
    static void Reflect(TypeBuilder<AnimatorParameter>& b);
};

struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string parameter;
    bool value = true;
    bool hasExitTime = false;
    static void Reflect(TypeBuilder<AnimatorTransition>& b);
};

class Animator;

// What a state can carry: code that runs as the state is entered and left.
// One instance per state of each animator, made when the state is first entered.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorState&) {}
    virtual void OnStateExit(Animator&, const AnimatorState&) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    static void Register(std::string name, Factory make);
    // Null for a name nobody registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

#define KE_REGISTER_STATE_BEHAVIOUR(T)                                                                    \
    [[maybe_unused]] static const bool ke_state_behaviour_registered_##T =                                \
        (::ke::StateMachineBehaviour::Register(#T, [] { return std::make_unique<T>(); }), true)

class Animator : public Component {
public:
    std::string defaultState;
    float speed = 1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    // Raised with a state's name whenever it is left (by Play, a transition
    // or a restart).
    Event<std::string> stateExited;

    // Enters the state at once (leaving the current one) and applies its
    // first pose. An unknown name is logged once and changes nothing.
    void Play(std::string_view state);
    // Leaves the current state where its pose stands: nothing is written and
    // no transition is taken until the next Play. Raises stateExited.
    void Stop();
    bool isPlaying() const { return current_ >= 0; }
    bool HasState(std::string_view state) const;
    // Empty before any state was entered.
    const std::string& currentState() const;
    bool IsPlaying(std::string_view state) const { return currentState() == state; }
    // Seconds since the current state was entered (scaled by the speeds).
    float stateTime() const { return time_; }
    // The current state has played through (never for a looping state).
    bool stateFinished() const { return finished_; }

    // Parameters; setting an unknown name adds it.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    static void Reflect(TypeBuilder<Animator>& t);

protected:
    void Start() override;
    void Update() override;

private:
    struct Target {
        Ref<Transform> transform;
        Ref<SpriteRenderer> renderer;
    };
    void PlayByName(const std::string& state);
    int FindState(std::string_view name) const;
    AnimatorParameter* FindParameter(std::string_view name);
    const AnimatorParameter* FindParameter(std::string_view name) const;
    void Enter(int index);
    void Leave(const std::string& left);
    std::vector<std::unique_ptr<StateMachineBehaviour>>& BehavioursOf(int index);
    void Sample(float time);
    bool TryTransitions();
    Target& TargetOf(size_t track);

    int current_ = -1;
    float time_ = 0;
    bool finished_ = false;
    std::vector<Target> targets_;  // per track of the current state
    std::vector<bool> resolved_;
    std::vector<std::string> warned_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    std::vector<bool> behavioursMade_;
};

}  // namespace ke
