#pragma once
// Packaged resources by path, for the level templates ("Ni/Ni{0}", "SP/").
#include <memory>
#include <string_view>

#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"

namespace kelvorn {

class ResourceLoader {
public:
    template <class T>
    static std::shared_ptr<const T> LoadResource(std::string_view resourcePath) {
        return ke::Resources::Load<T>(resourcePath);
    }
    // Loads every resource of the type under the folder and counts them.
    template <class T>
    static int ResourceCount(std::string_view resourcePath) {
        return ke::Resources::Count<T>(resourcePath);
    }
    template <class T>
    static bool ResourceExists(std::string_view resourcePath) {
        return LoadResource<T>(resourcePath) != nullptr;
    }
};

}  // namespace kelvorn
