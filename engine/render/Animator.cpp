/*
 * Plays keyframe states on an object and its children, driven by Update. Each frame Update
 * advances the clock of the current state, Sample writes the track values to the targets, and
 * TryTransitions then looks for a state to move to. Play and transitions both go through Enter,
 * which leaves the old state, resets the clock and target cache and applies the first pose.
 * Behaviours and stateExited listeners run in the middle of this and may start another state or
 * destroy the animator, so the code checks both after calling them. Everything hangs on current_,
 * an index into states that is -1 when nothing plays.
 */
#include "engine/render/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace ke {

KE_REGISTER_COMPONENT(Animator);

std::string_view ToString(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::LocalPosition: return "localPosition";
        case AnimatedProperty::LocalScale: return "localScale";
        case AnimatedProperty::LocalRotationZ: return "localRotationZ";
        case AnimatedProperty::Color: return "color";
        case AnimatedProperty::Alpha: return "alpha";
    }
    // Reached only by a value outside the enum; it falls back to the property a new AnimationTrack
    // starts with.
    return "localScale";
}

bool TryParse(std::string_view text, AnimatedProperty& out) {
    // Matching against ToString keeps the spelling of each name in one place. On failure out is
    // left as it was.
    for (AnimatedProperty p : {AnimatedProperty::LocalPosition, AnimatedProperty::LocalScale,
                               AnimatedProperty::LocalRotationZ, AnimatedProperty::Color, AnimatedProperty::Alpha})
        if (ToString(p) == text) {
            out = p;
            return true;
        }
    return false;
}

void AnimationKey::Reflect(TypeBuilder<AnimationKey>& b) { b.Field("t", &AnimationKey::t).Field("v", &AnimationKey::v); }

void AnimationTrack::Reflect(TypeBuilder<AnimationTrack>& b) {
    b.Field("path", &AnimationTrack::path).Field("property", &AnimationTrack::property).Field("keys", &AnimationTrack::keys);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& b) {
    b.Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed)
        .Field("tracks", &AnimatorState::tracks)
        .Field("behaviours", &AnimatorState::behaviours);
}

namespace {
std::vector<std::pair<std::string, StateMachineBehaviour::Factory>>& BehaviourFactories() {
    // A function-local static is built on first use, so registrations made by static initialisers
    // in other source files find it ready whatever order they run in.
    static std::vector<std::pair<std::string, StateMachineBehaviour::Factory>> factories;
    return factories;
}
}  // namespace

void StateMachineBehaviour::Register(std::string name, Factory make) {
    for (auto& [n, f] : BehaviourFactories())
        if (n == name) {
            // A second registration under the same name replaces the factory; behaviours already
            // made are unaffected.
            f = std::move(make);
            return;
        }
    BehaviourFactories().emplace_back(std::move(name), std::move(make));
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name) {
    for (auto& [n, f] : BehaviourFactories())
        if (n == name) return f();
    return nullptr;
}

float AnimatorState::Duration() const {
    // A positive length wins even over later keys: with length 0.4 and a last key at 1.0, the
    // state ends at 0.4. Otherwise the latest key over all tracks counts, and a state without keys
    // lasts 0.
    if (length > 0) return length;
    float end = 0;
    for (const auto& t : tracks)
        for (const auto& k : t.keys) end = std::max(end, k.t);
    return end;
}

void AnimatorParameter::Reflect(TypeBuilder<AnimatorParameter>& b) {
    b.Field("name", &AnimatorParameter::name).Field("value", &AnimatorParameter::value).Field("trigger", &AnimatorParameter::trigger);
}

void AnimatorTransition::Reflect(TypeBuilder<AnimatorTransition>& b) {
    b.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("parameter", &AnimatorTransition::parameter)
        .Field("value", &AnimatorTransition::value)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        .Field("states", &Animator::states)
        .Field("parameters", &Animator::parameters)
        .Field("transitions", &Animator::transitions)
        .Field("stateExited", &Animator::stateExited)
        .Method("Play", &Animator::PlayByName)
        .Method("Stop", &Animator::Stop);
}

namespace {
// currentState returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNoState;
}

int Animator::FindState(std::string_view name) const {
    // Among states of the same name the first one is found.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(std::string_view state) const { return FindState(state) >= 0; }

const std::string& Animator::currentState() const {
    // The upper bound matters because states is public and may shrink while a state plays.
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? states[static_cast<size_t>(current_)].name
                                                                       : kNoState;
}

AnimatorParameter* Animator::FindParameter(std::string_view name) {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::FindParameter(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (AnimatorParameter* p = FindParameter(name)) {
        // The trigger flag is kept, so a trigger set to true here is still used up by the
        // transition that takes it.
        p->value = value;
        return;
    }
    parameters.push_back({std::string(name), value, false});
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = FindParameter(name);
    return p && p->value;
}

void Animator::SetTrigger(std::string_view name) {
    if (AnimatorParameter* p = FindParameter(name)) {
        p->value = true;
        // Marks an existing plain bool as a trigger too, and nothing here unmarks it: ResetTrigger
        // clears just the value.
        p->trigger = true;
        return;
    }
    parameters.push_back({std::string(name), true, true});
}

void Animator::ResetTrigger(std::string_view name) {
    if (AnimatorParameter* p = FindParameter(name)) p->value = false;
}

void Animator::Play(std::string_view state) {
    int index = FindState(state);
    if (index < 0) {
        if (std::find(warned_.begin(), warned_.end(), state) == warned_.end()) {
            warned_.emplace_back(state);
            Log::Warn("render: the animator of '{}' has no state named \"{}\"", name(), state);
        }
        return;
    }
    Enter(index);
}

void Animator::Stop() {
    if (current_ < 0) return;
    // A copy, because currentState refers into states, which a callback may change before the
    // listeners receive the name.
    std::string left = currentState();
    Leave(left);
}

// The state's behaviours hear first, then the listeners of stateExited.
void Animator::Leave(const std::string& left) {
    const int index = current_;
    // Cleared before any callback, so a Play made from one enters its state directly instead of
    // leaving this one a second time.
    current_ = -1;
    Ref<Animator> self(this);
    for (auto& b : BehavioursOf(index)) {
        b->OnStateExit(*this, states[static_cast<size_t>(index)]);
        // The behaviour may have destroyed the animator, and the list being walked with it.
        if (!self) return;
    }
    stateExited.Invoke(left);
}

std::vector<std::unique_ptr<StateMachineBehaviour>>& Animator::BehavioursOf(int index) {
    const size_t i = static_cast<size_t>(index);
    // Both lists run parallel to states and only grow, so the index passed in must be valid for
    // states.
    if (behaviours_.size() < states.size()) {
        behaviours_.resize(states.size());
        behavioursMade_.resize(states.size(), false);
    }
    if (!behavioursMade_[i]) {
        // Set before the factories run, so a name without a factory is reported once, not on each
        // entry and exit.
        behavioursMade_[i] = true;
        for (const std::string& name : states[i].behaviours) {
            if (auto b = StateMachineBehaviour::Create(name))
                behaviours_[i].push_back(std::move(b));
            else
                Log::Warn("render: the animator of '{}' has no behaviour \"{}\" for state \"{}\"", this->name(), name,
                          states[i].name);
        }
    }
    return behaviours_[i];
}

void Animator::PlayByName(const std::string& state) { Play(state); }

void Animator::Enter(int index) {
    Ref<Animator> self(this);
    if (current_ >= 0) {
        std::string left = currentState();
        Leave(left);
        // A listener may have entered another state already.
        if (!self || current_ >= 0 || IsDestroyed()) return;
    }
    current_ = index;
    time_ = 0;
    finished_ = false;
    const size_t n = states[static_cast<size_t>(index)].tracks.size();
    // Targets are forgotten on each entry, so paths are searched again and pick up children added
    // or replaced since the last time.
    targets_.assign(n, {});
    resolved_.assign(n, false);
    // The first pose is in place before the behaviours hear of the state, so what they write is
    // not overwritten by it.
    Sample(0);
    for (auto& b : BehavioursOf(index)) {
        b->OnStateEnter(*this, states[static_cast<size_t>(index)]);
        // Once a behaviour has moved the animator to another state, the remaining ones are not
        // told of a state that is already over.
        if (!self || current_ != index) return;
    }
}

void Animator::Start() {
    // A state played before Start takes precedence over the default one.
    if (current_ < 0 && !defaultState.empty()) Play(defaultState);
}

Animator::Target& Animator::TargetOf(size_t track) {
    if (!resolved_[track]) {
        // Marked before the search, so a missing child costs one lookup and one warning per entry
        // rather than one per frame.
        resolved_[track] = true;
        const std::string& path = states[static_cast<size_t>(current_)].tracks[track].path;
        Transform* t = path.empty() ? transform() : transform()->Find(path);
        if (!t) Log::Warn("render: the animator of '{}' finds no child \"{}\"", name(), path);
        targets_[track].transform = t;
        if (t) targets_[track].renderer = t->GetComponent<SpriteRenderer>();
    }
    return targets_[track];
}

namespace {

// The key values at a time, linearly between keys, held before the first and after the last.
void Evaluate(const std::vector<AnimationKey>& keys, float time, float out[4], size_t& count) {
    count = 0;
    if (keys.empty()) return;
    // Keys must be in ascending time, since the scan stops at the first one later than time. Of
    // two keys at the same time the later one wins once that time is reached, which gives a jump.
    size_t next = 0;
    while (next < keys.size() && keys[next].t <= time) ++next;
    // With keys 1 at 0 s and 1.25 at 0.15 s, time 0.075 gives f = 0.5 and the value 1.125. Before
    // the first key or after the last, a and b are the same key, so the span is 0 and its value is
    // held.
    const AnimationKey& a = keys[next == 0 ? 0 : next - 1];
    const AnimationKey& b = keys[next < keys.size() ? next : keys.size() - 1];
    float span = b.t - a.t;
    float f = span > 1e-6f ? Clamp01((time - a.t) / span) : 0.0f;
    // The shorter of the two keys decides how many values are written, capped at the four that out
    // can hold.
    count = std::min<size_t>(4, std::min(a.v.size(), b.v.size()));
    for (size_t i = 0; i < count; ++i) out[i] = Lerp(a.v[i], b.v[i], f);
}

}  // namespace

// Needs a valid current_ and the per-track lists that Enter has sized for it.
void Animator::Sample(float time) {
    const AnimatorState& state = states[static_cast<size_t>(current_)];
    for (size_t i = 0; i < state.tracks.size(); ++i) {
        const AnimationTrack& track = state.tracks[i];
        float v[4];
        size_t n = 0;
        Evaluate(track.keys, time, v, n);
        // Skipped before TargetOf, so a track without usable keys neither searches for its child
        // nor warns.
        if (n == 0) continue;
        Target& target = TargetOf(i);
        Transform* t = target.transform.Get();
        if (!t) continue;
        switch (track.property) {
            case AnimatedProperty::LocalPosition: {
                Vec3 p = t->localPosition();
                // Components the keys do not give keep their present value, here and in the cases
                // below.
                t->SetLocalPosition({v[0], n > 1 ? v[1] : p.y, n > 2 ? v[2] : p.z});
                break;
            }
            case AnimatedProperty::LocalScale: {
                Vec3 s = t->localScale();
                if (n == 1) t->SetLocalScale({v[0], v[0], v[0]});
                else t->SetLocalScale({v[0], v[1], n > 2 ? v[2] : s.z});
                break;
            }
            case AnimatedProperty::LocalRotationZ: {
                Vec3 e = t->localEulerAngles();
                t->SetLocalEulerAngles({e.x, e.y, v[0]});
                break;
            }
            case AnimatedProperty::Color:
                if (SpriteRenderer* r = target.renderer.Get())
                    r->color = {v[0], n > 1 ? v[1] : r->color.g, n > 2 ? v[2] : r->color.b, n > 3 ? v[3] : r->color.a};
                break;
            case AnimatedProperty::Alpha:
                if (SpriteRenderer* r = target.renderer.Get()) r->color.a = v[0];
                break;
        }
    }
}

bool Animator::TryTransitions() {
    const std::string& here = currentState();
    // List order is priority: the first transition that passes all tests is taken, at most one per
    // call.
    for (const AnimatorTransition& tr : transitions) {
        const bool any = tr.from.empty() || tr.from == "Any";
        if (!any && tr.from != here) continue;
        // Without this, a transition from any state would re-enter its own target every frame
        // while its bool holds. One that names the state in from may still restart it.
        if (any && tr.to == here) continue;
        // A looping state with a positive duration never sets finished_, so exit-time transitions
        // do not leave it.
        if (tr.hasExitTime && !finished_) continue;
        AnimatorParameter* p = nullptr;
        if (!tr.parameter.empty()) {
            p = FindParameter(tr.parameter);
            // A parameter that does not exist blocks the transition, even one waiting for false.
            if (!p || p->value != tr.value) continue;
        } else if (!tr.hasExitTime) {
            continue;  // a transition needs a condition or an exit time
        }
        int target = FindState(tr.to);
        if (target < 0) continue;
        // A trigger is spent only once the target is known to exist, and before Enter, so the
        // callbacks already see it cleared.
        if (p && p->trigger) p->value = false;
        Enter(target);
        return true;
    }
    return false;
}

void Animator::Update() {
    if (current_ < 0) return;
    // States changed under a playing animator end its state quietly.
    if (current_ >= static_cast<int>(states.size()) ||
        targets_.size() != states[static_cast<size_t>(current_)].tracks.size()) {
        current_ = -1;
        return;
    }
    const AnimatorState& state = states[static_cast<size_t>(current_)];
    if (!finished_) {
        const float length = state.Duration();
        time_ += Time::deltaTime() * speed * state.speed;
        if (state.loop && length > 0) {
            // The overshoot carries into the next round: with length 0.4, a time of 0.41 becomes
            // 0.01.
            if (time_ >= length) time_ = std::fmod(time_, length);
            Sample(time_);
        } else if (time_ >= length) {
            // Sampling at the exact length lands the final pose however far the frame overshot.
            // From then on finished_ keeps Update from writing.
            Sample(length);
            finished_ = true;
        } else {
            Sample(time_);
        }
    }
    if (IsDestroyed() || current_ < 0) return;
    // Also runs for a finished state, so an exit-time transition can go in the very frame its
    // state ends.
    TryTransitions();
}

}  // namespace ke
