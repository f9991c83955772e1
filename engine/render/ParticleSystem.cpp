/*
 * Simulates sprite particles on the CPU and draws them one sprite at a time. Play only arms a
 * cycle; Update then emits the burst and the stream, ages and moves the particles, removes the
 * dead and, once emission has ended and none are left, runs the stop action. Emit is the one place
 * where particles are created, and it may also be called without Play. Positions, velocities and
 * sizes are stored in world units, so moving the object later does not drag live particles along.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace ke {

KE_REGISTER_COMPONENT(ParticleSystem);

std::string_view ToString(ParticleShape s) { return s == ParticleShape::Cone ? "Cone" : "Circle"; }

// Case-sensitive; out is left alone when the text is unknown.
bool TryParse(std::string_view text, ParticleShape& out) {
    if (text == "Circle") out = ParticleShape::Circle;
    else if (text == "Cone") out = ParticleShape::Cone;
    else return false;
    return true;
}

std::string_view ToString(ParticleStopAction a) {
    switch (a) {
        case ParticleStopAction::Disable: return "Disable";
        case ParticleStopAction::Destroy: return "Destroy";
        case ParticleStopAction::None: break;
    }
    return "None";
}

bool TryParse(std::string_view text, ParticleStopAction& out) {
    if (text == "None") out = ParticleStopAction::None;
    else if (text == "Disable") out = ParticleStopAction::Disable;
    else if (text == "Destroy") out = ParticleStopAction::Destroy;
    else return false;
    return true;
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    ReflectRenderer(t);
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("colorJitter", &ParticleSystem::colorJitter)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("fadeStart", &ParticleSystem::fadeStart)
        .Field("endAlpha", &ParticleSystem::endAlpha)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

// Runs its body once per system, from the first Play or Emit. Changing randomSeed afterwards has
// no effect, and a second Play continues the sequence instead of repeating it.
void ParticleSystem::Seed() {
    if (seeded_) return;
    seeded_ = true;
    // Its own sequence: effects never disturb the game's shared random source.
    uint32_t seed = randomSeed != 0 ? randomSeed : static_cast<uint32_t>(CreationSerial() * 2654435761u) ^ 0x9E3779B9u;
    random_.Seed(seed);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Restarts the cycle without removing live particles, which go on beside the new ones.
void ParticleSystem::Play() {
    Seed();
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
    burstPending_ = burstCount > 0;
}

// Leaves playing_ set, so Update still runs the stop action once the last particle is gone; with
// clear that is the next Update.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    burstPending_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int n) {
    Seed();
    Transform* t = transform();
    const Vec2 origin = t->position().xy();
    // The object's transformed up vector supplies both the direction and the scale. On an object
    // scaled by 2 vertically, a speed of 3 becomes 6, and radius and size double too. The lower
    // limit keeps the division valid at zero scale.
    Vec2 up = t->TransformVector({0, 1, 0}).xy();
    const float scale = std::max(1e-4f, up.Length());
    up = up / scale;
    // Up turned a quarter clockwise: (0, 1) gives (1, 0). Cone particles start along this line, up
    // to radius to either side.
    const Vec2 across{up.y, -up.x};
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        const float speed = random_.Range(startSpeed.x, startSpeed.y) * scale;
        if (shape == ParticleShape::Cone) {
            float a = random_.Range(-angle, angle) * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
            Vec2 dir{up.x * cs - up.y * sn, up.x * sn + up.y * cs};
            p.position = origin + across * (random_.Range(-radius, radius) * scale);
            p.velocity = dir * speed;
        } else {
            float a = random_.Range(0.0f, 2 * kPi);
            Vec2 dir{std::cos(a), std::sin(a)};
            // The square root spreads particles evenly over the disc's area; a plain draw would
            // crowd the centre. A draw of 0.25 lands at half the radius.
            p.position = origin + dir * (radius * scale * std::sqrt(random_.Value()));
            p.velocity = dir * speed;
        }
        p.rotation = random_.Range(startRotation.x, startRotation.y);
        p.angularVelocity = random_.Range(angularVelocity.x, angularVelocity.y);
        p.size = random_.Range(startSize.x, startSize.y) * scale;
        // Draw divides by the lifetime, so it must stay above zero.
        p.lifetime = std::max(1e-3f, random_.Range(startLifetime.x, startLifetime.y));
        p.color = startColor;
        if (colorJitter > 0) {
            // One factor for all three channels darkens without shifting the hue: jitter 0.4 with
            // a draw of 0.5 gives 0.8.
            float k = 1.0f - Clamp01(colorJitter) * random_.Value();
            p.color = {p.color.r * k, p.color.g * k, p.color.b * k, p.color.a};
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (emitting_) {
        if (burstPending_) {
            burstPending_ = false;
            Emit(burstCount);
        }
        if (rateOverTime > 0) {
            // The fraction left over is carried to the next step, so slow rates still emit. At 50
            // per second and steps of 0.03 s, the debt reaches 1.5, emits 1 and keeps 0.5; the
            // next step reaches 2 and emits 2.
            emitDebt_ += rateOverTime * dt;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
        }
        time_ += dt;
        // A single burst with nothing streaming after it is done at once,
        // so the effect goes as soon as its particles have.
        if (!looping && rateOverTime <= 0 && !burstPending_) emitting_ = false;
        else if (time_ >= duration) {
            if (looping) {
                // Keeps the overshoot so cycles do not drift: a duration of 1 reached at 1.02
                // restarts at 0.02. The lower limit avoids a remainder by zero.
                time_ = std::fmod(time_, std::max(1e-3f, duration));
                // Emitted by the next Update, since this step's burst check has already passed.
                burstPending_ = burstCount > 0;
            } else {
                emitting_ = false;
            }
        }
    }
    // Drag 2 over 0.1 s keeps 0.8 of the speed. The floor at zero stops a long step from reversing
    // the motion.
    const float damp = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts in a particle's first step,
        // which is the step that emitted it.
        p.velocity = (p.velocity + gravity * dt) * damp;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Needs playing_, so particles from a bare Emit never trigger the stop action.
    if (playing_ && !emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the action so that it runs once per Play.
    playing_ = false;
    switch (stopAction) {
        case ParticleStopAction::Destroy: Destroy(gameObject()); break;
        case ParticleStopAction::Disable: gameObject()->SetActive(false); break;
        case ParticleStopAction::None: break;
    }
}

// The object's own matrix is ignored because particles are already in world space.
void ParticleSystem::Draw(RenderContext& ctx, const Affine2&, const Affine2& worldToDesign) {
    if (particles_.empty()) return;
    static const SpriteRef fallback = DefaultSprites().Find("circle");
    const SpriteRef& s = sprite ? sprite : fallback;
    if (!s) return;
    const Vec2 screen = ctx.device.DesignSize();
    const float spriteSize = std::max(1e-4f, std::max(s->Size().x, s->Size().y));
    // Design pixels per world unit, from the area scale: a zoom of 100 with y flipped has
    // determinant -10000 and gives 100.
    const float ppu = std::sqrt(std::fabs(worldToDesign.Determinant()));
    Color tint;
    if (!TryGetProperty("_MainColor", tint)) tint = Color::White();
    for (const Particle& p : particles_) {
        const float t = Clamp01(p.age / p.lifetime);
        float alpha = 1.0f;
        // With fadeStart 0.5 and endAlpha 0, a particle at 0.75 of its life is half faded. The
        // lower limit covers a fadeStart close to 1.
        if (t > fadeStart) alpha = Lerp(1.0f, endAlpha, (t - fadeStart) / std::max(1e-3f, 1.0f - fadeStart));
        Color c = p.color * tint;
        c.a *= alpha;
        if (c.a <= 0.002f) continue;
        const float size = p.size * Lerp(1.0f, endSize, t);
        const Vec2 at = worldToDesign.Apply(p.position);
        // The full size rather than half of it, which leaves room for the corners of a rotated,
        // centred sprite.
        const float reach = size * ppu;
        if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > screen.x || at.y - reach > screen.y) continue;
        // Makes the sprite's longer side equal to size, keeping its proportions: size 0.2 with a
        // longer side of 0.5 gives 0.4.
        const float k = size / spriteSize;
        ctx.device.DrawSprite(*s, worldToDesign * Affine2::TRS(p.position, p.rotation, {k, k}), c);
    }
}

}  // namespace ke
