#pragma once
// Loads the template of the current level of its kind into its level scene.
#include <string>

#include "engine/core/Registry.h"

namespace kelvorn {

class QZ_LevelLoader : public ke::Component {
public:
    bool isSpecial = false;
    bool isWooden = false;
    std::string _levelPrefix;
    ke::Ref<ke::GameObject> screwWall;

    void LoadLevel();

    // Empty when a level copy has the layout the board needs; otherwise the
    // first fault, in a sentence.
    static std::string FindLayoutProblem(ke::GameObject* root);

    static void Reflect(ke::TypeBuilder<QZ_LevelLoader>& t);

protected:
    void Awake() override;
};

}  // namespace kelvorn
