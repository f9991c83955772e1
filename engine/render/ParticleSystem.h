#pragma once
// Bursts and streams of sprite particles, simulated in world space on scaled
// time in Update and drawn in the sorting layer and order of the system.
// Ranges are [min, max]; a particle picks a value evenly between them.
//
// Template fields (besides the renderer's, see Renderer.h):
//   "duration": 1 (a cycle; a single burst with no rate ends with its
//               particles), "looping": false, "playOnAwake": true
//   "burstCount": 20 (at the start of each cycle), "rateOverTime": 0 (per second)
//   "maxParticles": 500
//   "startLifetime": [0.6, 1.0], "startSpeed": [2, 5], "startSize": [0.1, 0.2]
//   "startRotation": [0, 360], "angularVelocity": [-180, 180] (degrees)
//   "startColor": [r, g, b, a], "colorJitter": 0 (random darkening, 0..1)
//   "gravity": [0, -9.81] (world units per second squared), "drag": 0 (per second)
//   "shape": "Circle" (from a disc of "radius", outwards) or "Cone" (from a
//            disc of "radius", within "angle" degrees of the object's up)
//   "sprite": "circle"
//   "fadeStart": 0.5 (fraction of life when fading begins), "endAlpha": 0, "endSize": 1 (factor)
//   "stopAction": "None", "Disable" or "Destroy" (when every particle is dead)
//   "randomSeed": 0 (0: a seed of its own, from the creation order)
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <string_view>
#include <vector>

namespace ke {

enum class ParticleShape : int { Circle = 0, Cone = 1 };
std::string_view ToString(ParticleShape s);
bool TryParse(std::string_view text, ParticleShape& out);

enum class ParticleStopAction : int { None = 0, Disable = 1, Destroy = 2 };
std::string_view ToString(ParticleStopAction a);
bool TryParse(std::string_view text, ParticleStopAction& out);

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0;
    float angularVelocity = 0;
    float size = 0.1f;
    Color color;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Renderer {
public:
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    int burstCount = 20;
    float rateOverTime = 0;
    int maxParticles = 500;
    Vec2 startLifetime{0.6f, 1.0f};
    Vec2 startSpeed{2.0f, 5.0f};
    Vec2 startSize{0.1f, 0.2f};
    Vec2 startRotation{0, 0};
    Vec2 angularVelocity{0, 0};
    Color startColor = Color::White();
    float colorJitter = 0;
    Vec2 gravity{0, 0};
    float drag = 0;
    ParticleShape shape = ParticleShape::Circle;
    float radius = 0.1f;
    float angle = 25.0f;
    SpriteRef sprite;
    float fadeStart = 0.5f;
    float endAlpha = 0;
    float endSize = 1.0f;
    ParticleStopAction stopAction = ParticleStopAction::None;
    uint32_t randomSeed = 0;

    // Starts a cycle; its burst is emitted at the next step.
    void Play();
    // Stops emitting; live particles play out (or vanish with clear).
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits n particles now, whether playing or not.
    void Emit(int n);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Draw(RenderContext& ctx, const Affine2& objectToDesign, const Affine2& worldToDesign) override;

    static void Reflect(TypeBuilder<ParticleSystem>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void Seed();
    void Finish();
    std::vector<Particle> particles_;
    Random random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    // The burst waits for the first step, so settings made right after a
    // copy is placed (its start colour) apply to it.
    bool burstPending_ = false;
};

}  // namespace ke
