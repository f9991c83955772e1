#pragma once
// The command line of a tool: options with values, flags and plain words.
// "--help" (or "-h") prints the usage and ends the tool with status 0; an
// unknown option, a missing or malformed value, a missing word or a word too
// many prints what is wrong and the usage, and ends it with status 2, so a
// mistyped call never runs on a guess (nor writes into a folder named
// "--help").
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvorn {

class ToolArgs {
public:
    // usage: the synopsis and option lines printed after "usage: ".
    ToolArgs(std::string tool, std::string usage);

    ToolArgs& Flag(const std::string& name, bool& out);
    ToolArgs& Option(const std::string& name, int& out);
    ToolArgs& Option(const std::string& name, float& out);
    ToolArgs& Option(const std::string& name, std::string& out);
    ToolArgs& Option(const std::string& name, std::optional<std::filesystem::path>& out);
    // An option followed by `count` values, such as "--zoom X Y H".
    ToolArgs& Option(const std::string& name, int count, std::vector<float>& out);
    ToolArgs& Option(const std::string& name, int count, std::vector<std::string>& out);
    // Plain words, in the order they are declared; optional ones come last.
    ToolArgs& Word(const std::string& label, std::string& out, bool required = true);
    // Every plain word left, at least `atLeast` of them.
    ToolArgs& Words(const std::string& label, std::vector<std::string>& out, int atLeast = 1);

    // Reads the arguments. A value means: end the tool now with it.
    std::optional<int> Parse(int argc, char** argv);
    // A fault found after reading (a value out of range): prints it with the
    // usage and gives the status to end with.
    int Fail(const std::string& why) const;

private:
    struct Named {
        std::string name;
        int count = 0;  // values after the name; 0 for a flag
        std::function<bool(const std::vector<std::string>&)> take;
    };
    struct Plain {
        std::string label;
        bool required = true;
        std::string* one = nullptr;
        std::vector<std::string>* many = nullptr;
        int atLeast = 0;
    };
    ToolArgs& Add(const std::string& name, int count, std::function<bool(const std::vector<std::string>&)> take);

    std::string tool_, usage_;
    std::vector<Named> named_;
    std::vector<Plain> plain_;
};

// Whole-text numbers: "12" reads, "12x", "" and "x" do not.
std::optional<int> ParseInt(const std::string& text);
std::optional<float> ParseFloat(const std::string& text);

}  // namespace kelvorn
