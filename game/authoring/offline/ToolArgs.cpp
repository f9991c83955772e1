/*
 * Declaration calls record each option and word with a pointer or callback to the caller's
 * variable, and Parse then writes through them. Options take effect as they are met, while plain
 * words are collected and dealt out afterwards in declaration order. The variables must therefore
 * outlive Parse, and one whose argument is absent keeps its default. After a failed Parse some of
 * them may already have been written.
 */
#include "game/authoring/offline/ToolArgs.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kelvorn {

// from_chars skips no spaces and takes no plus sign, so " 12" and "+12" are refused. A number too
// big for int fails through ec, and "12x" because ptr stops before the end.
std::optional<int> ParseInt(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

std::optional<float> ParseFloat(const std::string& text) {
    // strtof, as from_chars for floats is missing from older libraries.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an older error would otherwise
    // refuse a good number. "inf" and "nan" do parse, which is why isfinite is checked as well.
    errno = 0;
    float v = std::strtof(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

ToolArgs::ToolArgs(std::string tool, std::string usage) : tool_(std::move(tool)), usage_(std::move(usage)) {}

// Parse hands take exactly count strings, so the callbacks for one value can read v[0] unchecked.
// Returning false refuses the values.
ToolArgs& ToolArgs::Add(const std::string& name, int count, std::function<bool(const std::vector<std::string>&)> take) {
    named_.push_back({name, count, std::move(take)});
    return *this;
}

ToolArgs& ToolArgs::Flag(const std::string& name, bool& out) {
    // The assignment is also the result, so a flag is always accepted.
    return Add(name, 0, [&out](const std::vector<std::string>&) { return out = true; });
}

ToolArgs& ToolArgs::Option(const std::string& name, int& out) {
    return Add(name, 1, [&out](const std::vector<std::string>& v) {
        std::optional<int> n = ParseInt(v[0]);
        // Written only on success, so a malformed value leaves the default in place.
        if (n) out = *n;
        return n.has_value();
    });
}

ToolArgs& ToolArgs::Option(const std::string& name, float& out) {
    return Add(name, 1, [&out](const std::vector<std::string>& v) {
        std::optional<float> n = ParseFloat(v[0]);
        if (n) out = *n;
        return n.has_value();
    });
}

ToolArgs& ToolArgs::Option(const std::string& name, std::string& out) {
    return Add(name, 1, [&out](const std::vector<std::string>& v) {
        out = v[0];
        return true;
    });
}

ToolArgs& ToolArgs::Option(const std::string& name, std::optional<std::filesystem::path>& out) {
    return Add(name, 1, [&out](const std::vector<std::string>& v) {
        out = std::filesystem::path(v[0]);
        return !v[0].empty();
    });
}

ToolArgs& ToolArgs::Option(const std::string& name, int count, std::vector<float>& out) {
    return Add(name, count, [&out](const std::vector<std::string>& v) {
        // Gathered aside first: "1 2 x" is refused without touching out.
        std::vector<float> got;
        for (const std::string& s : v) {
            std::optional<float> n = ParseFloat(s);
            if (!n) return false;
            got.push_back(*n);
        }
        out = std::move(got);
        return true;
    });
}

ToolArgs& ToolArgs::Option(const std::string& name, int count, std::vector<std::string>& out) {
    return Add(name, count, [&out](const std::vector<std::string>& v) {
        out = v;
        return true;
    });
}

ToolArgs& ToolArgs::Word(const std::string& label, std::string& out, bool required) {
    // Exactly one of the two pointers is set in a Plain, and Parse tells the kinds apart by many.
    plain_.push_back({label, required, &out, nullptr, 0});
    return *this;
}

// This takes all the words left, so a Word declared after it finds none.
ToolArgs& ToolArgs::Words(const std::string& label, std::vector<std::string>& out, int atLeast) {
    plain_.push_back({label, atLeast > 0, nullptr, &out, atLeast});
    return *this;
}

int ToolArgs::Fail(const std::string& why) const {
    std::fprintf(stderr, "%s: %s\nusage: %s\n", tool_.c_str(), why.c_str(), usage_.c_str());
    return 2;
}

std::optional<int> ToolArgs::Parse(int argc, char** argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::printf("usage: %s\n", usage_.c_str());
            return 0;
        }
        const Named* option = nullptr;
        // The loop runs on after a match, so the last of two declarations with one name wins.
        for (const Named& n : named_)
            if (n.name == a) option = &n;
        if (!option) {
            // A lone "-" or a negative number is a word; anything else with a
            // leading dash is an option this tool does not have.
            if (a.size() > 1 && a[0] == '-' && !ParseFloat(a)) return Fail(fmt::format("unknown option \"{}\"", a));
            words.push_back(a);
            continue;
        }
        // With argc 4 and the option at 2, one value fits (3 < 4) and two do not (4 >= 4).
        if (i + option->count >= argc) return Fail(fmt::format("{} needs {} value{}", a, option->count, option->count == 1 ? "" : "s"));
        std::vector<std::string> values(argv + i + 1, argv + i + 1 + option->count);
        // Steps over the values so they are not read again as options or words; a value may thus
        // start with a dash.
        i += option->count;
        if (!option->take(values)) return Fail(fmt::format("{} cannot take \"{}\"", a, fmt::join(values, " ")));
    }
    // Index of the next word not yet dealt out; whatever lies past it at the end is one too many.
    size_t at = 0;
    for (const Plain& p : plain_) {
        if (p.many) {
            size_t n = words.size() - std::min(at, words.size());
            if (static_cast<int>(n) < p.atLeast) return Fail(fmt::format("{} missing", p.label));
            p.many->assign(words.begin() + static_cast<long>(at), words.end());
            at = words.size();
        } else if (at < words.size()) {
            *p.one = words[at++];
        } else if (p.required) {
            return Fail(fmt::format("{} missing", p.label));
        }
    }
    if (at < words.size()) return Fail(fmt::format("unexpected \"{}\"", words[at]));
    return std::nullopt;
}

}  // namespace kelvorn
