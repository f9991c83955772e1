#pragma once
// Packaged resources: JSON files under <assets>/resources, named by a path
// without extension ("Ni/Ni3" is resources/Ni/Ni3.json) and loaded as object
// templates, data records (any Reflectable type) or plain JSON.
//
// Paths are relative and '/'-separated; absolute paths, "..", "." and
// backslashes are refused, as is anything that ends up outside the resources
// folder. A missing resource is simply none (callers report it); a refused
// path or a malformed file is one error line.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/resources/ObjectTemplate.h"

namespace ke {

// Empty when no array or object of the JSON text nests deeper than the
// readers allow (ResourceLimits.h); otherwise where it does, in a phrase.
// Strings are skipped; balance is left to the parser.
std::string JsonNestingProblem(std::string_view text);

// Text order in which runs of digits compare by value: "Ni2" before "Ni10".
bool NaturalLess(std::string_view a, std::string_view b);

class Resources {
public:
    // The folders belong to the current engine: a new engine reads from the
    // defaults, and without an engine reads see them (changes need one).

    // The assets folder: the one set here, else the installed one.
    static std::filesystem::path AssetsRoot();
    // $KELVORN_ASSETS, else the build's assets folder, else "assets" in the
    // working directory. What is kept for the process (sprites, sounds) is
    // read from here, whatever folder an engine reads from.
    static std::filesystem::path InstalledAssetsRoot();
    // Also empties the template cache.
    static void SetAssetsRoot(std::filesystem::path root);
    static void ResetAssetsRoot();
    static std::filesystem::path ResourcesFolder();
    // A second resources folder searched first, path by path (test fixtures
    // beside the shipped assets). Also empties the template cache.
    static void SetOverlayFolder(std::optional<std::filesystem::path> folder);
    static std::optional<std::filesystem::path> OverlayFolder();
    // The folder a resource path is read from.
    static std::filesystem::path FolderHolding(std::string_view path);
    static std::filesystem::path ConfigFolder();

    // Whether a path may name a resource (a folder when `folder`: "" and a
    // trailing '/' are allowed then). Logs nothing.
    static bool IsValidPath(std::string_view path, bool folder = false);
    // The file of a resource below `base` (the resources folder by default),
    // or none with an error line when the path is refused.
    static std::optional<std::filesystem::path> FileOf(std::string_view path);
    static std::optional<std::filesystem::path> FileIn(const std::filesystem::path& base, std::string_view path,
                                                       std::string_view what);

    // Reads and parses a JSON file. Gives none when it cannot; error then
    // names the file and what is wrong ("missing" stays empty for a missing file).
    static std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

    // Object templates, parsed once per folders they are read from and kept
    // for the process until the cache is cleared.
    static std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path);
    // The same without logging: error gets what is wrong (empty when the
    // template is only missing).
    static std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path, std::string& error);
    static std::optional<Json> LoadJson(std::string_view path);
    // Fills out from a data record; out is untouched unless the whole record reads.
    template <class R>
    static bool LoadRecord(std::string_view path, R& out);

    // By type: ObjectTemplate, Json, or a Reflectable record.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path);
    template <class T>
    static bool Exists(std::string_view path) { return Load<T>(path) != nullptr; }
    // Every resource below a folder (subfolders included) that loads as T, in
    // natural order of their paths.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder);
    template <class T>
    static int Count(std::string_view folder) { return static_cast<int>(LoadAll<T>(folder).size()); }
    // Paths of every .json resource below a folder, natural order.
    static std::vector<std::string> List(std::string_view folder);

    static void ClearCache();
    // Drops the template of one path, as read from the current folders (for
    // measuring its first load beside templates already kept).
    static void ForgetTemplate(std::string_view path);
    static size_t CachedTemplateCount();

private:
    static bool ReadRecordFile(std::string_view path, const TypeInfo& type, void* out);
};

template <class R>
bool Resources::LoadRecord(std::string_view path, R& out) {
    static_assert(Reflectable<R>, "records declare their fields with a static Reflect");
    R scratch{};
    if (!ReadRecordFile(path, RecordInfo<R>(), &scratch)) return false;
    out = std::move(scratch);
    return true;
}

template <class T>
std::shared_ptr<const T> Resources::Load(std::string_view path) {
    if constexpr (std::is_same_v<T, ObjectTemplate>) {
        return LoadTemplate(path);
    } else if constexpr (std::is_same_v<T, Json>) {
        auto j = LoadJson(path);
        return j ? std::make_shared<const Json>(std::move(*j)) : nullptr;
    } else {
        static_assert(Reflectable<T>, "resources load as ObjectTemplate, Json or a Reflectable record");
        auto r = std::make_shared<T>();
        if (!LoadRecord(path, *r)) return nullptr;
        return r;
    }
}

template <class T>
std::vector<std::shared_ptr<const T>> Resources::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<const T>> out;
    for (const std::string& p : List(folder))
        if (auto r = Load<T>(p)) out.push_back(std::move(r));
    return out;
}

}  // namespace ke
