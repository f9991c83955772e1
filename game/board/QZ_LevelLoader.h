#pragma once
// Loads the template of the current level of its kind into its level scene.
#include <string>

#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_LevelLoader : public ke::Component {
public:
    // What a level's objects may carry (the shipped levels stay far inside):
    // largest |position| in metres: the board is about 20 m across, and the
    // physics takes nothing farther out.
    static constexpr float kMaxPosition = 1.0e4f;
    // Largest |rotation| in degrees: the shipped levels turn at most 180;
    // beyond this a value is corrupt, not a number of turns.
    static constexpr float kMaxRotationDegrees = 3600.0f;
    // Smallest and largest |scale| of an axis: a zero scale makes a panel or
    // a screw hole vanish (no tap can reach it); the shipped levels stay
    // within 0.1 to 10.
    static constexpr float kMinScale = 1.0e-3f;
    static constexpr float kMaxScale = 1.0e3f;

    bool isSpecial = false;
    bool isWooden = false;
    std::string _levelPrefix;
    ke::Ref<ke::GameObject> screwWall;

    void LoadLevel();

    // Empty when a level copy has the layout the board needs and values it
    // can play with; otherwise the first fault, in a sentence naming the
    // object and the field.
    static std::string FindLayoutProblem(ke::GameObject* root);
    // The part of it that looks at every object's position, rotation and
    // scale (all in range, no axis scaled to nothing).
    static std::string FindTransformProblem(ke::GameObject* root);

    static void Reflect(ke::TypeBuilder<QZ_LevelLoader>& t);

protected:
    void Awake() override;
};

}  // namespace kelvorn
