#pragma once
// The world background behind the home view, with its moving layer.
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/Singleton.h"

namespace kelvorn {

class QZ_SpriteBg : public Singleton<QZ_SpriteBg> {
public:
    ke::Ref<ke::GameObject> _bg;
    ke::Ref<ke::GameObject> movingBg;

    void Show(bool withMoving);
    // Both layers go; the argument is kept for the callers' sake.
    void Hide(bool flag);
    void SetMode();

    static void Reflect(ke::TypeBuilder<QZ_SpriteBg>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
