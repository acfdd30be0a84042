#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace lumi {
namespace {

// Lines may come from worker threads (sound synthesis), so every use holds the lock.
struct LogState {
    std::recursive_mutex lock;
    std::vector<LogCapture*> captures;
    std::unique_ptr<std::ofstream> file;
    bool quiet = false;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

void Log::Write(LogLevel level, const std::string& text) {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    if (!state.quiet) {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (state.file) {
        *state.file << Prefix(level) << text << '\n';
        state.file->flush();
    }
    for (LogCapture* capture : state.captures) {
        capture->entries_.push_back({level, text});
    }
}

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard guard(state.lock);
    state.file.reset();
    if (path.empty())
        return true;
    errno = 0;
    state.file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (*state.file)
        return true;
    state.file.reset();
    Error("Could not open log file " + path + (errno ? std::string(": ") + std::strerror(errno) : ""));
    return false;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard guard(State().lock);
    State().quiet = quiet;
}

LogCapture::LogCapture() {
    std::lock_guard guard(State().lock);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard guard(State().lock);
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(const std::string& fragment) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    for (const LogEntry& e : entries_)
        lines.push_back(e.text);
    return lines;
}

}  // namespace lumi
