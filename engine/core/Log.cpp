#include "engine/core/Log.h"

#include <algorithm>
#include <string_view>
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

// A character that would move the terminal or start a new line: the C0 controls, DEL and, as
// UTF-8, the C1 controls (U+0080 to U+009F). `i` is at the start of a character; the answer is
// how many bytes the control takes, 0 when the character is none.
size_t ControlLength(std::string_view text, size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    if (byte == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F)
            return 2;
    }
    return 0;
}

std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t control = ControlLength(text, i);
        if (control == 0) {
            out += text[i];
            continue;
        }
        const auto code = control == 1 ? static_cast<unsigned char>(text[i]) : static_cast<unsigned char>(text[i + 1]);
        if (code == '\n') {
            out += "\\n";
        } else if (code == '\r') {
            out += "\\r";
        } else if (code == '\t') {
            out += "\\t";
        } else {
            out += control == 1 ? "\\x" : "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
        }
        i += control - 1;
    }
    return out;
}

// The byte index at or before `at` where a UTF-8 character starts.
size_t CharacterStart(std::string_view text, size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

}  // namespace

std::string Log::Safe(std::string_view text) {
    std::string line = Escaped(text);
    if (line.size() <= kMaxLineBytes)
        return line;
    // The start and the end of the line stay: what the line is about and how it ends.
    const size_t head = CharacterStart(line, kMaxLineBytes - kKeptTailBytes);
    const size_t tail = CharacterStart(line, line.size() - kKeptTailBytes);
    return line.substr(0, head) + " ... (" + std::to_string(tail - head) + " bytes left out) ... " +
           line.substr(tail);
}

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

void Log::Write(LogLevel level, const std::string& message) {
    const std::string text = Safe(message);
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
