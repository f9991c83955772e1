#pragma once
// The light or dark backdrop of the game, drawn behind the world through the
// scene camera. Our canvases draw in screen space over the world, so the
// backdrop hangs from the camera as world sprites and follows every pan.
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_CanvasBg : public Singleton<QZ_CanvasBg> {
public:
    ke::Ref<ke::Canvas> parentCavas;
    ke::Ref<ke::GameObject> lightModeBg;
    ke::Ref<ke::GameObject> darkModeBg;

    void SetMode();

    static void Reflect(ke::TypeBuilder<QZ_CanvasBg>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
