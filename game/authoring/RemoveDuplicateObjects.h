#pragma once
// Authoring: among the root objects of the active scene, finds panel shapes
// that repeat (the same body sprite and the same number of holes) and names
// the first of each kind "({0} Slots) {1} ". Duplicates are reported; they
// are destroyed only with `deleteInPlace` (the tools/remove_duplicate_objects
// command writes its result to a new file instead).
#include <map>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace kelvorn {

class RemoveDuplicateObjects : public ke::Component {
public:
    bool deleteInPlace = false;
    // The duplicates found by the last run, in scene order.
    std::vector<ke::Ref<ke::GameObject>> duplicates;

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
