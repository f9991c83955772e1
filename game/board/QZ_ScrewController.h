/*
 * Holds the state that a screw's tap receiver, its obstacles and the level managers share.
 * QZ_ScrewTap reads _cover on release and either follows the matching reference to a rope or key,
 * ignores the tap for a lock, or calls OnTapUp on the screw itself. Rope, key and lock set _cover
 * back to NONE when they let go, which returns later taps to the plain route.
 */
#pragma once
// One screw: its colour and type, its obstacle, where it sits, and the move
// that flies it to a toolbox or temporary place.
#include <vector>

#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "game/core/QZ_DataManager.h"

namespace ke {
class SpriteRenderer;
class CircleCollider2D;
class Animator;
}  // namespace ke

namespace kelvorn {

class QZ_Slot;
class QZ_PanelController;
class QZ_ScrewTap;
class Util_CircleCollisionChecker;
class QZ_ScrewShutter;
class QZ_ScrewRope;
class QZ_ScrewIce;
class QZ_ScrewBomb;
class QZ_ScrewKey;
class QZ_ScrewLock;

class QZ_ScrewController : public ke::Component {
public:
    // A rope compares the tapped id with this to learn which of its two screws was tapped, so tied
    // screws need different ids.
    int screwID = 0;
    SCREW_TYPE _type = SCREW_TYPE::NORMAL;
    SCREW_COVER _cover = SCREW_COVER::NONE;

    ke::Ref<ke::GameObject> screw_Body, screw_Shaft, screw_Top, screw_Pattern, screw_BounceIndication, screw_Shadow,
        screw_Shine;
    ke::Ref<ke::CircleCollider2D> circleCollider;
    ke::Vec3 unscrew_rotation{0, 0, 180};
    ke::Vec3 screw_rotation{0, 0, 0};
    // May be empty: a rope then places its handle at the screw's own position.
    ke::Ref<QZ_Slot> slot;
    float animationTime = 0.2f;
    float heightFactor = 1.0f;

    COLOR_TYPE _ColorType = COLOR_TYPE::Aqua;
    ke::Color _color = ke::Color::White();
    ke::Ref<ke::SpriteRenderer> renderer_shaft, renderer_top, renderer_pattern, renderer_bounceIndication,
        renderer_shine;
    ke::Ref<ke::Animator> _animator;

    bool _clicked = false;
    bool _overlap = false;
    ke::Ref<Util_CircleCollisionChecker> _circleCollisionChecker;
    ke::Ref<QZ_ScrewTap> _screwTap;
    ke::Ref<QZ_PanelController> _panelController;

    ke::Ref<QZ_ScrewShutter> _shutterAssigned;
    ke::Ref<QZ_ScrewRope> _ropeAssigned;
    ke::Ref<QZ_ScrewIce> _iceAssigned;
    ke::Ref<QZ_ScrewBomb> _bombAssigned;
    ke::Ref<QZ_ScrewKey> _keyAssigned;
    ke::Ref<QZ_ScrewLock> _lockAssigned;
    // Set by a rope on the partner that was not tapped, before OnTapUp runs on either screw.
    bool isConnectMove = false;

    void OnTapUp();
    bool CheckValid();
    void Click_Screw();
    void MoveIt();
    void ActivateScrew();
    void SetColor(COLOR_TYPE sc);
    void SetSortingLayers();
    void SetSortOrder();
    void Set_Visibility(bool visible);

    static void Reflect(ke::TypeBuilder<QZ_ScrewController>& t);

protected:
    void Start() override;

private:
    std::vector<ke::SpriteRenderer*> Renderers() const;
    void Arrive(ke::Ref<QZ_Slot> destination);
    void EndStep(ke::Ref<QZ_Slot> destination);
};

}  // namespace kelvorn
