/*
 * Reads a named JSON file and fills a record or a live component from it through the type
 * registry. Both routes share ReadConfigObject for the file and ReadInto for the fields. A record
 * is filled through the pointer given, for which LoadConfig passes a scratch copy, whereas a
 * component is changed in place and its earlier values are written back when a read fails.
 */
#include "engine/resources/Config.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace ke {
namespace fs = std::filesystem;

namespace {

// The file's JSON object, or false with one error line.
bool ReadConfigObject(std::string_view name, Json& out, std::string& file) {
    auto path = ConfigFile(name);
    if (!path) return false;
    file = path->string();
    std::string error;
    auto j = Resources::ReadJsonFile(*path, error);
    if (!j) {
        // An empty error after a failed read stands for an absent file; otherwise the text already
        // says what went wrong.
        if (error.empty()) Log::Error("Cannot read configuration '{}': {} does not exist", name, file);
        else Log::Error("Cannot read configuration: {}", error);
        return false;
    }
    if (!j->is_object()) {
        Log::Error("Cannot read configuration: {}: expected an object of fields, found {}", file, detail::JsonKind(*j));
        return false;
    }
    out = std::move(*j);
    return true;
}

// Reads fields; references and events have nothing to name here, so their
// fix-ups run at once and fail.
bool ReadInto(const TypeInfo& type, void* obj, const Json& j, std::string_view where, ReadContext& ctx) {
    ctx.where = std::string(where);
    ReadFields(type, obj, j, ctx);
    // Fix-ups report failure through ctx.ok, so the loop ends at the first one that fails.
    for (size_t i = 0; i < ctx.fixups.size() && ctx.ok; ++i) ctx.fixups[i]();
    return ctx.ok;
}

}  // namespace

std::optional<fs::path> ConfigFile(std::string_view name) {
    return Resources::FileIn(Resources::ConfigFolder(), name, "Configuration");
}

std::optional<Json> LoadConfigJson(std::string_view name) {
    Json j;
    std::string file;
    if (!ReadConfigObject(name, j, file)) return std::nullopt;
    return j;
}

namespace detail {
bool ReadConfigInto(std::string_view name, const TypeInfo& type, void* out, std::string_view typeName) {
    Json j;
    std::string file;
    // Past this point `out` may be partly written even when the result is false, so callers pass
    // an object they can discard.
    if (!ReadConfigObject(name, j, file)) return false;
    ReadContext ctx;
    ctx.file = file;
    if (!ReadInto(type, out, j, typeName, ctx)) {
        Log::Error("Cannot read configuration: {}: {}", file, ctx.error);
        return false;
    }
    return true;
}
}  // namespace detail

bool ApplyConfig(Component* component, std::string_view name) {
    if (!component || component->IsDestroyed()) {
        Log::Error("Cannot apply configuration '{}': there is no component", name);
        return false;
    }
    const TypeInfo* info = TypeRegistry::Instance().Of(component);
    if (!info) {
        Log::Error("Cannot apply configuration '{}' to '{}': its component type is not registered", name,
                   component->name());
        return false;
    }
    Json j;
    std::string file;
    if (!ReadConfigObject(name, j, file)) return false;
    // The registry's field functions work on this pointer rather than on the Component pointer.
    void* obj = info->fromComponent(component);

    // Keep what the file would change, so that a failure part-way undoes it.
    WriteContext wctx;
    std::vector<std::pair<const FieldInfo*, Json>> before;
    // Only fields named in the file are saved, since the read is driven by the same keys: a file
    // with just "fontSize" saves one value. A key that matches no field has nothing to save.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (const FieldInfo* f = info->FindField(it.key())) before.emplace_back(f, f->write(obj, wctx));

    ReadContext ctx;
    ctx.file = file;
    if (ReadInto(*info, obj, j, info->name, ctx)) return true;
    for (auto& [f, value] : before) {
        if (value.is_null()) continue;  // handles outside a tree write as null; reading null would clear them
        // Each value gets a fresh context, so the failure held in ctx does not carry over.
        ReadContext restore;
        f->read(obj, value, restore);
    }
    Log::Error("Cannot read configuration: {}: {}", file, ctx.error);
    return false;
}

bool ApplyConfig(Component* component) {
    const TypeInfo* info = component ? TypeRegistry::Instance().Of(component) : nullptr;
    if (!info) {
        Log::Error("Cannot apply configuration: the component is none or its type is not registered");
        return false;
    }
    return ApplyConfig(component, info->name);
}

}  // namespace ke
