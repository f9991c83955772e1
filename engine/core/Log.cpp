/*
 * Sends each log line down one of two paths: into the innermost hold, or to every live capture and
 * then, if level and quiet flag allow, to stderr. Captures and holds put their own address into
 * one shared state when constructed and take it out when destroyed, which is why they can't be
 * copied.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace ke {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::vector<LogCapture*> captures;
    std::vector<LogHold*> holds;
    LogLevel printLevel = LogLevel::Info;
    bool quiet = false;

    LogState() {
        logger = spdlog::stderr_color_mt("kelvorn");
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Lets everything through the logger itself, so that printLevel alone decides what is
        // printed.
        logger->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    // Process-wide: lines are written before the first engine and after the last one.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.holds.empty()) {
        s.holds.back()->lines_.push_back({level, std::string(text)});
        return;
    }
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
    // The text goes in as an argument, so braces inside it are not read as format fields.
    if (!s.quiet && level >= s.printLevel) s.logger->log(ToSpd(level), "{}", text);
}

void Log::SetPrintLevel(LogLevel level) { State().printLevel = level; }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& v = State().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

LogHold::LogHold() { State().holds.push_back(this); }

LogHold::~LogHold() { Release(); }

// Runs its body once: a Release followed by the destructor finds holding_ false and returns.
void LogHold::Leave() {
    if (!holding_) return;
    holding_ = false;
    auto& v = State().holds;
    // Removes by address rather than popping the back, because an outer hold may leave before an
    // inner one.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// The pointer aims into lines_, so it ends with Release, Drop or the next line held here.
const LogLine* LogHold::FirstError() const {
    for (const LogLine& l : lines_)
        if (l.level == LogLevel::Error) return &l;
    return nullptr;
}

void LogHold::Release() {
    // Leaving first keeps Write from putting the lines back into this hold; an outer hold, if
    // there is one, receives them instead.
    Leave();
    std::vector<LogLine> lines;
    lines.swap(lines_);
    for (const LogLine& l : lines) Log::Write(l.level, l.text);
}

void LogHold::Drop() {
    Leave();
    lines_.clear();
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace ke
