/*
 * Loads one JSON record and collects what is wrong with it as text, leaving the logging to the
 * caller. The constructor either fills root_ or notes one problem; List and ReadFieldsOf then add
 * theirs to the same list, and Report folds that list into a single line.
 */
#include "game/data/RecordReader.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace kelvorn {

RecordReader::RecordReader(std::string_view path) : file_(std::string(path) + ".json") {
    // Checked first so that a refused path is this loader's one line, not the resource layer's.
    if (!ke::Resources::IsValidPath(path)) {
        Problem("not a resource path");
        return;
    }
    std::optional<std::filesystem::path> resolved = ke::Resources::FileOf(path);
    if (!resolved) {
        Problem("leads outside the resources");
        return;
    }
    const std::filesystem::path& file = *resolved;
    std::string error;
    std::optional<ke::Json> j = ke::Resources::ReadJsonFile(file, error);
    if (!j) {
        // The error starts with the full path; the line names the file already.
        std::string prefix = file.string() + ": ";
        if (error.rfind(prefix, 0) == 0) error.erase(0, prefix.size());
        Problem(error.empty() ? "missing" : error);
        return;
    }
    if (!j->is_object()) {
        Problem("expected an object of fields, found " + ke::detail::JsonKind(*j));
        return;
    }
    // Every earlier exit noted one problem and left root_ empty, so a null Root() always comes
    // with its reason.
    root_ = std::move(j);
}

const ke::Json* RecordReader::List(std::string_view field, bool mayBeEmpty) {
    // The constructor already noted why there is no root, so no second problem is added.
    if (!root_) return nullptr;
    auto it = root_->find(field);
    if (it == root_->end()) {
        Problem(fmt::format("{}: missing", field));
        return nullptr;
    }
    if (!it->is_array()) {
        Problem(fmt::format("{}: expected a list, found {}", field, ke::detail::JsonKind(*it)));
        return nullptr;
    }
    if (it->empty() && !mayBeEmpty) {
        Problem(fmt::format("{}: empty", field));
        return nullptr;
    }
    // Points into root_, so it lasts only as long as this reader.
    return &*it;
}

// Stops at the first fault, so one entry adds at most one problem. `out` may already have been
// written when this returns false, which is why ReadEntry passes a scratch record.
bool RecordReader::ReadFieldsOf(const ke::TypeInfo& type, void* out, const ke::Json& j, const std::string& where,
                                std::initializer_list<std::string_view> required) {
    if (!j.is_object()) {
        Problem(fmt::format("{}: expected an object of fields, found {}", where, ke::detail::JsonKind(j)));
        return false;
    }
    for (std::string_view field : required)
        if (!j.contains(field)) {
            Problem(fmt::format("{}.{}: missing", where, field));
            return false;
        }
    ke::ReadContext ctx;
    ctx.file = file_;
    ctx.where = where;
    ke::ReadFields(type, out, j, ctx);
    // References mean nothing in a data record: their fix-ups fail here.
    for (size_t i = 0; i < ctx.fixups.size() && ctx.ok; ++i) ctx.fixups[i]();
    if (!ctx.ok) {
        Problem(ctx.error);
        return false;
    }
    return true;
}

void RecordReader::Report(std::string_view what, std::string_view fallback) const {
    if (problems_.empty()) return;
    // With three problems noted, the line quotes the first and adds " (and 2 more)".
    std::string more = problems_.size() > 1 ? fmt::format(" (and {} more)", problems_.size() - 1) : std::string();
    ke::Log::Error("{} {}: {}{}; {}", what, file_, problems_.front(), more, fallback);
}

}  // namespace kelvorn
