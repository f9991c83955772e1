#pragma once
// What the physics module accepts from its callers, and so from template files.
// A value beyond these is refused where it enters (one error line; the body
// or collider stays out of the solver, or the call is ignored), because the
// solver asserts and aborts on non-finite input and its float arithmetic
// overflows on huge input, and because the geometry work is quadratic in the
// points of a shape. Units: metres, radians, seconds, kilograms.

namespace ke {

// Largest |x| or |y| of a body's position or of a shape point (body frame):
// float spacing there is 1 mm, a fifth of the solver's 5 mm slop; a scene
// seen on one screen is about 20 m across.
constexpr float kMaxCoordinate = 1.0e4f;
// Largest |angle|: float angles resolve a thousandth of a radian up to here;
// anything larger is a corrupt value, not a number of turns.
constexpr float kMaxAngle = 8192.0f;
// Fastest linear (m/s) and angular (rad/s) speed a caller may set: far above
// anything a falling plate reaches, and small enough that the solver's
// squared speeds stay finite.
constexpr float kMaxSpeed = 1.0e4f;
constexpr float kMaxAngularSpeed = 1.0e4f;
// Strongest force (N) or impulse (N s): even the lightest body allowed gains
// a speed whose square stays finite in one step.
constexpr float kMaxForce = 1.0e9f;
// Densities in kg per square metre (the default glass is 12.5): below the
// least, a small piece's mass and inertia near float underflow; above the
// most, contact impulses overflow. Zero stays allowed (massless collider).
constexpr float kMinDensity = 1.0e-3f;
constexpr float kMaxDensity = 1.0e6f;
// Friction and restitution coefficients: real materials stay far below.
constexpr float kMaxFriction = 100.0f;
constexpr float kMaxRestitution = 10.0f;
// Gravity (m/s^2, the world's) and gravity scale (a body's): a thousand
// times Earth's is still a game; more only overflows velocities.
constexpr float kMaxGravity = 1.0e4f;
constexpr float kMaxGravityScale = 1.0e3f;
// Damping in 1/s: the solver divides by 1 + dt * damping, so any finite
// non-negative value is safe; this only keeps out nonsense.
constexpr float kMaxDamping = 1.0e6f;
// Longest step in seconds: a longer one is a stalled clock, not physics.
constexpr float kMaxStep = 1.0f;

// Points of one path (outline or hole): a traced outline or a round hole of
// 360 sides fits many times over; cleaning and triangulating are quadratic.
constexpr int kMaxPathPoints = 1024;
// Holes of one shape: a plate has a handful; hole-against-hole tests are
// quadratic.
constexpr int kMaxHoles = 128;
// Points of a whole shape, outline and holes together: bounds the memory and
// time of one decomposition (a few milliseconds at this size).
constexpr int kMaxShapePoints = 4096;
// Sides of the round parts of a compact shape description: 1024 sides look
// round at any size a screen shows.
constexpr int kMaxShapeSegments = 1024;

// Contacts per world before contacts between any two colliders are rationed:
// the busiest world of fifteen stacked layers of plates keeps a few hundred; past this
// the solver's pair finding grows with the square of the overlap (shapes
// stacked on one another).
constexpr int kContactsBeforeRationing = 2048;
// Contacts two moving colliders may have in a rationed world before they
// pass through each other: two plates edge to edge touch with a handful of
// pieces, copies piled onto each other with dozens. (What holds a body in
// place, being static, is never rationed.)
constexpr int kMaxContactsPerColliderPair = 8;

}  // namespace ke
