#pragma once
// Authoring: among the root objects of the active scene, finds panel shapes
// that repeat (the same body sprite and the same number of holes), names the
// first of each kind "({0} Slots) {1} " and destroys the later ones. The
// tools/remove_duplicate_objects command runs it on a copy of a shape file
// and writes a new file unless asked to write over the input.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace kelvorn {

class RemoveDuplicateObjects : public ke::Component {
public:
    // The names of the duplicates the last run destroyed, in scene order.
    std::vector<std::string> removed;

    void RemoveDuplicates();
    // Over an explicit list of root objects (the children of a shape file's root).
    void RemoveDuplicates(const std::vector<ke::GameObject*>& roots);
    void HandleRootObject(ke::GameObject* rootObj, std::map<std::string, ke::GameObject*>& uniqueRootObjects);
    static std::string GenerateUniqueIdentifier(ke::GameObject* rootObj);
    static std::string GenerateNewName(ke::GameObject* rootObj);

    static void Reflect(ke::TypeBuilder<RemoveDuplicateObjects>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
