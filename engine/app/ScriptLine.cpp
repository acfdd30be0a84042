/*
 * Cuts a script into one ScriptLine for each line that has content once its comment is removed,
 * and reads arguments as numbers on request. Parsing does not judge a step: unknown commands and
 * bad arguments pass through and show up when the line is run.
 */
#include "engine/app/ScriptLine.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/ParseNumber.h"

namespace lumi {
namespace {

std::string_view Trim(std::string_view text) {
    // Including \r keeps Windows line endings out of the last word.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The line up to its comment, if it has one.
std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        // A # inside a word is kept: "Slot#2" stays whole, while "Slot #2" is cut to "Slot ".
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

template <class T>
std::optional<T> Parse(const std::vector<std::string>& args, size_t index) {
    return index < args.size() ? ParseNumber<T>(args[index]) : std::nullopt;
}

}  // namespace

std::optional<double> ScriptLine::Number(size_t index) const {
    const std::optional<double> number = Parse<double>(args, index);
    // NaN needs the isfinite test, as it compares false against kMaxNumber.
    if (!number || !std::isfinite(*number) || std::abs(*number) > kMaxNumber)
        return std::nullopt;
    return number;
}

std::optional<int> ScriptLine::Integer(size_t index) const {
    return Parse<int>(args, index);
}

std::vector<ScriptLine> ParseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    for (size_t start = 0; start <= text.size();) {
        // Without a final newline, find gives npos; the min turns that into the end of the text,
        // and start then passes it and ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so the numbers match the file.
        ++number;
        const std::string_view content = Trim(WithoutComment(raw));
        if (content.empty())
            continue;
        ScriptLine line;
        line.number = number;
        line.text = std::string(Trim(raw));
        const size_t space = content.find_first_of(" \t");
        line.command = std::string(content.substr(0, space));
        if (space != std::string_view::npos)
            line.rest = std::string(Trim(content.substr(space)));
        // For "tap-object Main Menu/Play", rest is "Main Menu/Play" and args are "Main" and
        // "Menu/Play".
        std::istringstream words(line.rest);
        for (std::string word; words >> word;)
            line.args.push_back(word);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace lumi
