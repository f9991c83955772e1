/*
 * Maps resource paths to files, reads them as size- and depth-limited JSON and turns them into
 * templates, plain JSON or data records. A path first passes the text rules of IsValidPath and
 * then StaysInside, which compares resolved locations, before its file is read. The folders belong
 * to one engine, while parsed templates sit in a single cache for the process, so every cache key
 * carries the folders as well. Parsing a template can lead back into LoadTemplate for nested ones,
 * which is why the cache also tracks the paths in progress.
 */
#include "engine/resources/Resources.h"

#include "engine/resources/ResourceLimits.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"

namespace ke {
namespace fs = std::filesystem;

namespace {

// Where one engine reads from: a new engine starts at the default folders.
struct Folders final : EngineSystem {
    // AssetsRoot fills this on the first read, so a later change of the environment variable has
    // no effect on this engine until ResetAssetsRoot.
    std::optional<fs::path> root;  // empty: not decided yet
    std::optional<fs::path> overlay;  // searched first when set
};

// Parsed templates are the same for every engine reading the same folders, so
// they are kept for the process under the folders they were read from.
struct TemplateCache {
    // Keyed by TemplateKey. Failed loads are not kept, so a repaired file is picked up by the next
    // call.
    std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> templates;
    // Templates being parsed right now, outermost first (nested cycles end here).
    std::vector<std::string> loading;
};

TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

// Reads without an engine see the default folders; changes need one.
Folders* ReadFolders() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->GetSystem<Folders>() : nullptr;
}

Folders& EngineFolders() { return Engine::Current().GetSystem<Folders>(); }

fs::path DefaultRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("KELVORN_ASSETS"); env && *env) return fs::path(env);
#ifdef KE_ASSETS_DIR
    return fs::path(KE_ASSETS_DIR);
#else
    return fs::path("assets");
#endif
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when `inner` lies inside `outer` once links and dots are resolved.
bool StaysInside(const fs::path& outer, const fs::path& inner) {
    std::error_code ec1, ec2;
    // weakly_canonical resolves the part of the path that exists and tidies the rest, so a file
    // that is missing can still be judged.
    fs::path o = fs::weakly_canonical(outer, ec1);
    fs::path i = fs::weakly_canonical(inner, ec2);
    // A path that cannot be resolved counts as outside.
    if (ec1 || ec2) return false;
    // Compared element by element, not as text: "/a/res" is a text prefix of "/a/res2/x", but
    // "res" and "res2" differ as elements. Equal paths count as inside, which List needs for the
    // top folder.
    auto [oe, ie] = std::mismatch(o.begin(), o.end(), i.begin(), i.end());
    // A trailing empty element ("dir/") counts as the end.
    return oe == o.end() || (std::next(oe) == o.end() && oe->empty());
}

std::string StripFolderSlash(std::string_view folder) {
    std::string f(folder);
    while (!f.empty() && f.back() == '/') f.pop_back();
    return f;
}

}  // namespace

std::string JsonNestingProblem(std::string_view text) {
    // A flat scan without recursion, so the depth of the text cannot exhaust the stack here.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string and brackets after it
            // still count as text.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Level 64 still passes; the bracket that opens level 65 is reported with its byte
            // offset, counted from 0.
            if (++depth > kMaxJsonDepth)
                return fmt::format("arrays and objects nest deeper than {} levels at byte {}", kMaxJsonDepth, i);
        } else if (c == ']' || c == '}') {
            --depth;  // unbalanced text is the parser's to report
        }
    }
    return {};
}

bool NaturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Leading zeros do not count towards the value: "007" and "7" both leave the run "7".
            size_t ai = i, bj = j;
            while (ai < a.size() && a[ai] == '0') ++ai;
            while (bj < b.size() && b[bj] == '0') ++bj;
            size_t ae = ai, be = bj;
            while (ae < a.size() && IsDigit(a[ae])) ++ae;
            while (be < b.size() && IsDigit(b[be])) ++be;
            // Without leading zeros the longer run is the larger number, so "Ni2" comes before
            // "Ni10" (lengths 1 and 2). Nothing is converted to an integer, so long runs cannot
            // overflow.
            if (ae - ai != be - bj) return ae - ai < be - bj;
            int c = a.substr(ai, ae - ai).compare(b.substr(bj, be - bj));
            if (c != 0) return c < 0;
            i = ae;
            j = be;
        } else {
            // Compared as unsigned bytes, so non-ASCII text sorts after ASCII whether or not char
            // is signed.
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    // At least one text is used up here; the one with less left comes first, as "Ni" before "Ni2".
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;  // equal by value ("a01" and "a1"): keep the order strict
}

// ---- location ----

fs::path Resources::InstalledAssetsRoot() { return DefaultRoot(); }

fs::path Resources::AssetsRoot() {
    Folders* f = ReadFolders();
    if (!f) return DefaultRoot();
    if (!f->root) f->root = DefaultRoot();
    return *f->root;
}

void Resources::SetAssetsRoot(fs::path root) {
    EngineFolders().root = std::move(root);
    // Keys already tell folders apart; clearing also makes files be read afresh when the same
    // folder is set again.
    ClearCache();
}

void Resources::ResetAssetsRoot() {
    EngineFolders().root.reset();
    ClearCache();
}

fs::path Resources::ResourcesFolder() { return AssetsRoot() / "resources"; }

void Resources::SetOverlayFolder(std::optional<fs::path> folder) {
    EngineFolders().overlay = std::move(folder);
    ClearCache();
}

std::optional<fs::path> Resources::OverlayFolder() {
    Folders* f = ReadFolders();
    return f ? f->overlay : std::nullopt;
}

fs::path Resources::FolderHolding(std::string_view path) {
    std::optional<fs::path> overlay = OverlayFolder();
    // An invalid path is never looked up in the overlay. It falls through to the resources folder,
    // and the caller refuses it.
    if (overlay && IsValidPath(path)) {
        std::error_code ec;
        if (fs::is_regular_file(*overlay / fs::path(std::string(path) + ".json"), ec)) return *overlay;
    }
    return ResourcesFolder();
}
fs::path Resources::ConfigFolder() { return AssetsRoot() / "config"; }

bool Resources::IsValidPath(std::string_view path, bool folder) {
    if (path.empty()) return folder;
    if (path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    // Only one slash is taken off, so "Ni//" still leaves an empty part and is refused.
    if (folder && path.back() == '/') path.remove_suffix(1);
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Checked part by part: "a/../b" fails at its second part, while a name such as "a..b" is
        // allowed.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> Resources::FileIn(const fs::path& base, std::string_view path, std::string_view what) {
    if (!IsValidPath(path)) {
        Log::Error("{} path '{}' is refused: it must be relative, '/'-separated and stay inside {}", what, path,
                   base.string());
        return std::nullopt;
    }
    // The extension is appended as text, so a dot in the name survives: "a.b" becomes "a.b.json".
    fs::path file = base / fs::path(std::string(path) + ".json");
    // The text rules cannot see links; this catches one below base that points elsewhere.
    if (!StaysInside(base, file)) {
        Log::Error("{} path '{}' leads outside {}", what, path, base.string());
        return std::nullopt;
    }
    return file;
}

std::optional<fs::path> Resources::FileOf(std::string_view path) { return FileIn(FolderHolding(path), path, "Resource"); }

std::optional<Json> Resources::ReadJsonFile(const fs::path& file, std::string& error) {
    error.clear();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        // When nothing exists there, error stays empty. Callers rely on that to tell a missing
        // file from a broken one.
        if (fs::exists(file, ec)) error = file.string() + ": not a regular file";
        return std::nullopt;
    }
    // The size is asked first, so an oversized file is refused without being read into memory.
    uintmax_t bytes = fs::file_size(file, ec);
    if (ec) {
        error = file.string() + ": cannot be opened";
        return std::nullopt;
    }
    if (bytes > kMaxJsonFileBytes) {
        error = fmt::format("{}: {} bytes; a file holds at most {}", file.string(), bytes, kMaxJsonFileBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    if (s.size() > kMaxJsonFileBytes) {  // grew while read
        error = fmt::format("{}: {} bytes; a file holds at most {}", file.string(), s.size(), kMaxJsonFileBytes);
        return std::nullopt;
    }
    // Checked on the raw text, before a document tree is built from it.
    if (auto deep = JsonNestingProblem(s); !deep.empty()) {
        error = file.string() + ": " + deep;
        return std::nullopt;
    }
    // nlohmann reports where the text breaks, and numbers beyond the range
    // of a double, only through its exceptions.
    try {
        return Json::parse(s);
    } catch (const Json::exception& e) {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (auto p = what.find("] "); p != std::string::npos) what.erase(0, p + 2);
        error = file.string() + ": not valid JSON: " + what;
        return std::nullopt;
    }
}

// ---- loading ----

namespace {

// The folders a path is read from are part of what it names.
std::string TemplateKey(std::string_view path) {
    // The parts are joined by line breaks. With root "assets" and no overlay, "Ni/Ni3" gets the
    // key "assets", an empty line, then "Ni/Ni3".
    return Resources::AssetsRoot().string() + '\n' + Resources::OverlayFolder().value_or(fs::path()).string() + '\n' +
           std::string(path);
}

}  // namespace

std::shared_ptr<const ObjectTemplate> Resources::LoadTemplate(std::string_view path, std::string& error) {
    error.clear();
    TemplateCache& s = Cache();
    const std::string key = TemplateKey(path);
    // The cache may be asked before the path is checked, because only paths that passed the checks
    // below are ever stored.
    if (auto it = s.templates.find(key); it != s.templates.end()) return it->second;
    if (!IsValidPath(path)) {
        error = fmt::format("template path '{}' is refused: it must be relative, '/'-separated and stay inside {}",
                            path, ResourcesFolder().string());
        return nullptr;
    }
    fs::path base = FolderHolding(path);
    fs::path file = base / fs::path(std::string(path) + ".json");
    if (!StaysInside(base, file)) {
        error = fmt::format("template path '{}' leads outside {}", path, base.string());
        return nullptr;
    }
    if (std::find(s.loading.begin(), s.loading.end(), path) != s.loading.end()) {
        std::string chain;
        // The chain starts where the repeated path was first entered: with A, B, C loading and C
        // nesting B, it reads "B -> C -> B" and leaves out A.
        for (auto it = std::find(s.loading.begin(), s.loading.end(), path); it != s.loading.end(); ++it)
            chain += *it + " -> ";
        error = fmt::format("{}: nested templates form a cycle: {}{}", file.string(), chain, path);
        return nullptr;
    }
    auto doc = ReadJsonFile(file, error);
    if (!doc) return nullptr;
    // Must be on the list before Parse runs, since nested templates are looked up against it, and
    // must come off whether or not Parse succeeds.
    s.loading.emplace_back(path);
    auto tpl = ObjectTemplate::Parse(*doc, file.string(), error);
    s.loading.pop_back();
    if (tpl) s.templates.emplace(key, tpl);
    return tpl;
}

std::shared_ptr<const ObjectTemplate> Resources::LoadTemplate(std::string_view path) {
    std::string error;
    auto tpl = LoadTemplate(path, error);
    // An empty error means the template is only missing, which is left to the caller to report.
    if (!tpl && !error.empty()) Log::Error("Cannot load template: {}", error);
    return tpl;
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
    auto file = FileOf(path);
    if (!file) return std::nullopt;
    std::string error;
    auto j = ReadJsonFile(*file, error);
    if (!j && !error.empty()) Log::Error("Cannot load resource: {}", error);
    return j;
}

// A failed read can leave out partly filled. LoadRecord therefore passes a scratch object and
// moves it over only on success.
bool Resources::ReadRecordFile(std::string_view path, const TypeInfo& type, void* out) {
    auto file = FileOf(path);
    if (!file) return false;
    std::string error;
    auto j = ReadJsonFile(*file, error);
    if (!j) {
        if (!error.empty()) Log::Error("Cannot load data record: {}", error);
        return false;
    }
    ReadContext ctx;
    ctx.file = file->string();
    ReadFields(type, out, *j, ctx);
    // References and events mean nothing outside a template: run the fix-ups
    // so that they fail here rather than dangle.
    for (size_t i = 0; i < ctx.fixups.size() && ctx.ok; ++i) ctx.fixups[i]();
    if (!ctx.ok) {
        Log::Error("Cannot load data record: {}: {}", ctx.file, ctx.error);
        return false;
    }
    return true;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> out;
    if (!IsValidPath(folder, true)) {
        Log::Error("Resource folder '{}' is refused: it must be relative, '/'-separated and stay inside {}", folder,
                   ResourcesFolder().string());
        return out;
    }
    fs::path base = ResourcesFolder();
    std::string f = StripFolderSlash(folder);
    fs::path dir = f.empty() ? base : base / f;
    if (!StaysInside(base, dir)) {
        Log::Error("Resource folder '{}' leads outside {}", folder, base.string());
        return out;
    }
    std::error_code ec;
    // A folder that does not exist gives an empty list without an error line.
    if (!fs::is_directory(dir, ec)) return out;
    // The error-code forms keep the walk from throwing; an error ends it, and the paths found so
    // far are still returned.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code fe;
        if (!it->is_regular_file(fe) || it->path().extension() != ".json") continue;
        // Relative to the resources folder, not to the listed one, so a result can go straight to
        // Load: listing "Ni" gives "Ni/Ni3".
        fs::path rel = it->path().lexically_relative(base);
        rel.replace_extension();
        std::string p = rel.generic_string();
        if (IsValidPath(p)) out.push_back(std::move(p));
    }
    // Directory iteration has no defined order, so the sort is what makes the result repeatable.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return out;
}

// Templates that callers still hold stay alive through their shared pointers. The list of paths
// being loaded is left alone, so cycles are still found if this runs during a parse.
void Resources::ClearCache() { Cache().templates.clear(); }

void Resources::ForgetTemplate(std::string_view path) { Cache().templates.erase(TemplateKey(path)); }

size_t Resources::CachedTemplateCount() { return Cache().templates.size(); }

}  // namespace ke
