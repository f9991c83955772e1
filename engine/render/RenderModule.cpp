// Refers to every component of this module, so that a program keeping this
// file (the module's link options ask for it) keeps their registrations too:
// templates name components no code may refer to.
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace ke::detail {

template <class T>
using ReflectFn = void (*)(ke::TypeBuilder<T>&);

struct RenderComponents {
    ReflectFn<ke::Animator> animator;
    ReflectFn<ke::Camera> camera;
    ReflectFn<ke::ParticleSystem> particles;
    ReflectFn<ke::SpriteMask> mask;
    ReflectFn<ke::SpriteRenderer> sprite;
};

}  // namespace ke::detail

extern "C" {
extern const ke::detail::RenderComponents ke_render_components;
const ke::detail::RenderComponents ke_render_components{&ke::Animator::Reflect, &ke::Camera::Reflect, &ke::ParticleSystem::Reflect,
                                            &ke::SpriteMask::Reflect, &ke::SpriteRenderer::Reflect};
}
