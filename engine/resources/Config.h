#pragma once
// Configuration: values that ship with the game rather than live in code
// (store and policy addresses, scene names, level prefixes, advertising
// identifiers). Each is a JSON object of fields in <assets>/config/<Name>.json,
// read through the type registry into a record or onto a component.
//
// A missing or malformed file is one error line, and the target keeps every
// value it had: nothing of a file that fails is applied.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace ke {

// The file of a configuration name ("Links" or "Ads/Android"), or none
// (logged) when the name is refused.
std::optional<std::filesystem::path> ConfigFile(std::string_view name);
// The file's JSON, or none (logged).
std::optional<Json> LoadConfigJson(std::string_view name);

namespace detail {
bool ReadConfigInto(std::string_view name, const TypeInfo& type, void* out, std::string_view typeName);
}

template <class T>
bool LoadConfig(std::string_view name, T& out) {
    static_assert(Reflectable<T>, "configuration records declare their fields with a static Reflect");
    T scratch = out;  // fields the file leaves out keep the target's values
    if (!detail::ReadConfigInto(name, RecordInfo<T>(), &scratch, {})) return false;
    out = std::move(scratch);
    return true;
}

// Reads a component's registered fields from a configuration file; without a
// name the file is named after the component's type.
bool ApplyConfig(Component* component, std::string_view name);
bool ApplyConfig(Component* component);

// Adds a component whose configuration is read before it wakes.
template <class T>
T* AddConfiguredComponent(GameObject* go, std::string_view name);

}  // namespace ke

#include "engine/core/Engine.h"

namespace ke {
template <class T>
T* AddConfiguredComponent(GameObject* go, std::string_view name) {
    Engine& engine = Engine::Current();
    engine.SuspendWake();
    T* c = go->AddComponent<T>();
    ApplyConfig(c, name);
    engine.ResumeWake(go);
    return c;
}
}  // namespace ke
