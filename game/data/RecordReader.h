#pragma once
// Reads a data record entry by entry, so that its loader can name the file
// and the field that is wrong in one log line and fall back by its own rule
// (skip the entry, keep a built-in value, or give no record at all) instead
// of losing everything the file holds to its first fault.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"

namespace kelvorn {

class RecordReader {
public:
    // Reads "<path>.json" among the resources. Logs nothing: the loader
    // reports, through Report, with its own fallback.
    explicit RecordReader(std::string_view path);

    // The file as the log names it: "Data/Features.json".
    const std::string& File() const { return file_; }
    // The file's top-level object; none when the file is missing, is not
    // JSON or is not an object (the reason is then the first problem).
    const ke::Json* Root() const { return root_ ? &*root_ : nullptr; }

    // The list under `field` of the root. A list that is missing, is not a
    // list or (unless `mayBeEmpty`) is empty is a problem, and gives none.
    const ke::Json* List(std::string_view field, bool mayBeEmpty = false);

    // Reads one entry into `out`: it must be an object giving every field of
    // `required`, and every field it gives must read. `where` names it in
    // messages ("rewardItems[2]"). On failure `out` is untouched and the
    // problem is noted.
    template <class R>
    bool ReadEntry(const ke::Json& j, const std::string& where, std::initializer_list<std::string_view> required, R& out) {
        R scratch{};
        if (!ReadFieldsOf(ke::RecordInfo<R>(), &scratch, j, where, required)) return false;
        out = std::move(scratch);
        return true;
    }

    // Notes a problem found by the loader's own checks ("rewardItems[2].value: -5 is negative").
    void Problem(std::string problem) { problems_.push_back(std::move(problem)); }
    bool HasProblems() const { return !problems_.empty(); }
    const std::vector<std::string>& Problems() const { return problems_; }

    // One error line for everything noted, naming `what`, the file, the
    // first problem (and how many more) and `fallback`; nothing when all read.
    void Report(std::string_view what, std::string_view fallback) const;

    // An enumeration value that has a name: numbers in a file may be anything.
    template <class E>
    static bool IsNamed(E value) {
        E back{};
        return TryParse(ToString(value), back) && back == value;
    }

private:
    bool ReadFieldsOf(const ke::TypeInfo& type, void* out, const ke::Json& j, const std::string& where,
                      std::initializer_list<std::string_view> required);

    std::string file_;
    std::optional<ke::Json> root_;
    std::vector<std::string> problems_;
};

}  // namespace kelvorn
