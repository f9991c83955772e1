#pragma once
// The press and release receiver on a screw's tap collider.
#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_ScrewController;

class QZ_ScrewTap : public ke::Component {
public:
    ke::Ref<QZ_ScrewController> controller;

    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Reflect(ke::TypeBuilder<QZ_ScrewTap>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
