/*
 * Switches one camera between two stored set-ups, for screws and for nuts, through a shared Apply
 * that does nothing without a camera.
 */
#include "game/board/QZ_Camera.h"

#include "engine/render/Camera.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_Camera);

void QZ_Camera::Reflect(ke::TypeBuilder<QZ_Camera>& t) {
    t.Field("cam", &QZ_Camera::cam).Field("screwsConfig", &QZ_Camera::screwsConfig).Field("nutsConfig", &QZ_Camera::nutsConfig);
}

void QZ_Camera::SetScrew() { Apply(screwsConfig); }

void QZ_Camera::SetNut() { Apply(nutsConfig); }

void QZ_Camera::Apply(const Camera_Config& c) {
    ke::Camera* camera = cam.Get();
    if (!camera) return;
    camera->transform()->SetPosition(c._pos);
    camera->transform()->SetEulerAngles(c._angles);
    camera->orthographic = c.isOrthographic;
    // Only the field that suits the projection is written; the other keeps its earlier value.
    if (c.isOrthographic) {
        camera->orthographicSize = c._size;
    } else {
        camera->fieldOfView = c._fov;
    }
}

}  // namespace kelvorn
