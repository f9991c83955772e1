#pragma once
// The padlock over a resource's button: shows the level the resource opens at
// and, once the player has reached it, announces the unlock and goes for good.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_UnlockAt : public ke::Component {
public:
    RESOURCE_TYPE _type = RESOURCE_TYPE::FREE;
    // The main level from which the resource is open.
    int unlockLevel = 1;
    ke::Ref<ke::Text> _levelText;

    // A tap on the padlock tells when it opens.
    void Click_Capture();

    static void Reflect(ke::TypeBuilder<QZ_UnlockAt>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace kelvorn
