/*
 * Finds a readable name for a component type: the registered name if there is one, else the
 * demangled C++ name without its namespaces.
 */
#include "game/core/SharedInstance.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Registry.h"

namespace kelvorn::detail {

std::string SharedInstanceName(const std::type_info& type) {
    if (const ke::TypeInfo* info = ke::TypeRegistry::Instance().Find(std::type_index(type))) return info->name;
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace kelvorn::detail
