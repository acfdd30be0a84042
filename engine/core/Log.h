#pragma once

#include <functional>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumi {

enum class LogLevel { Info, Warning, Error };

// The game's log. Lines go to standard error as "[info] text" and so on, and to an
// optional file; a LogCapture collects them for tests. Any thread may write.
//
// Lines often carry text from files (ids, names, parser messages), so every line is written as
// Safe makes it: control characters escaped ("\n", "\x1b"), so that no text can end a line or
// forge another, and a line longer than kMaxLineBytes cut in its middle, so that no value can
// flood the log.
class Log {
public:
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    static constexpr size_t kMaxLineBytes = 2000;
    static constexpr size_t kKeptTailBytes = 400;  // of a cut line, the end that is kept
    // The line as it is written: escaped and, when too long, cut.
    static std::string Safe(std::string_view text);

    // Also append every line to this file (empty path: stop). False, with the reason logged,
    // when the file cannot be opened for writing.
    static bool SetFile(const std::string& path);
    // Keep lines off standard error (tests do, unless they ask otherwise).
    static void SetQuiet(bool quiet);

    static const char* Prefix(LogLevel level);
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Collects every line written while it lives. Captures nest; each sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // True when some line of this level contains the fragment.
    bool Contains(const std::string& fragment) const;
    bool Contains(LogLevel level, const std::string& fragment) const;
    int Count(LogLevel level) const;
    std::vector<std::string> Lines() const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace lumi
