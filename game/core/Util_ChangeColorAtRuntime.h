#pragma once
// Tints the renderer on its own object every frame through the "_MainColor"
// property of a block of its own, leaving the shared material untouched.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kelvorn {

class Util_ChangeColorAtRuntime : public ke::Component {
public:
    ke::Color newColor{0, 0, 1, 1};
    // Found when it starts.
    ke::Ref<ke::Renderer> rend;
    ke::MaterialPropertyBlock propBlock;

    void ChangeColor(ke::Color color);

    static void Reflect(ke::TypeBuilder<Util_ChangeColorAtRuntime>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace kelvorn
