/*
 * Declares a camera component that keeps one preset for screws and one for nuts, along with the
 * camera it refers to. SetScrew and SetNut are the public ways in, while Apply takes a preset and
 * stays private.
 */
#pragma once
// Applies a camera preset once the board is set up.
#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace ke {
class Camera;
}

namespace kelvorn {

struct Camera_Config {
    ke::Vec3 _pos{0, 0, -10};
    ke::Vec3 _angles{};
    // An orthographic view is framed by its size and a perspective one by its field of view.
    bool isOrthographic = true;
    float _size = 10;
    float _fov = 60;

    static void Reflect(ke::TypeBuilder<Camera_Config>& t) {
        t.Field("_pos", &Camera_Config::_pos)
            .Field("_angles", &Camera_Config::_angles)
            .Field("isOrthographic", &Camera_Config::isOrthographic)
            .Field("_size", &Camera_Config::_size)
            .Field("_fov", &Camera_Config::_fov);
    }
};

class QZ_Camera : public InstanceOF<QZ_Camera> {
public:
    ke::Ref<ke::Camera> cam;
    Camera_Config screwsConfig;
    Camera_Config nutsConfig;

    void SetScrew();
    void SetNut();

    static void Reflect(ke::TypeBuilder<QZ_Camera>& t);

private:
    void Apply(const Camera_Config& c);
};

}  // namespace kelvorn
