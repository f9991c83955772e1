#pragma once
// The engine log: information, warning and error lines (and debug lines that
// only show when asked for). Tests capture lines with LogCapture.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace ke {

enum class LogLevel : int { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Warn(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

    // Lines below this level are not printed (they still reach captures).
    static void SetPrintLevel(LogLevel level);
    // Turns printing to stderr off or on (captures still see every line).
    static void SetQuiet(bool quiet);
};

// Collects every line written while it lives. Captures nest: each live
// capture sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    int Count(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

// Keeps the lines written while it lives from everyone else (the printed
// log and the captures) until it is released: a caller that may refuse a
// whole piece of work lets the lines of its parts decide, then says it once.
// Holds nest: a line goes to the innermost one. Released when it ends.
class LogHold {
public:
    LogHold();
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // The first error line held, or none.
    const LogLine* FirstError() const;
    // Writes the held lines on, as if they came now; the hold then passes
    // every later line straight on.
    void Release();
    // Forgets the held lines; later lines pass straight on.
    void Drop();

private:
    friend class Log;
    void Leave();
    std::vector<LogLine> lines_;
    bool holding_ = true;
};

}  // namespace ke
