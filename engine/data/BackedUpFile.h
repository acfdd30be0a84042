#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lumi {

// A file of the data folder that keeps a last good copy of itself beside it (settings.json and
// settings_backup.json). Write puts the text in the file and then the same text in the copy,
// each crash-safe, so the copy always holds a text the game wrote whole and nothing the player
// did is only in the file. Read gives the file's text when `problem` finds nothing wrong with it.
// A file that is damaged (or gone while its copy is there) is logged and set aside under a name
// with the time in it, never written over, and the copy's text is given instead when it is good,
// and put back in the file's place. A copy that is damaged too is set aside as well. Nothing when
// neither can be used.
class BackedUpFile {
public:
    // What is wrong with a text, or "" when it can be used.
    using Check = std::function<std::string(const std::string& text)>;

    // "settings.json" keeps its copy as "settings_backup.json" and sets a damaged file aside as
    // "settings.json.corrupt_<Unix seconds>" (and a damaged copy as
    // "settings_backup.json.corrupt_<Unix seconds>").
    explicit BackedUpFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }
    const std::string& CopyName() const { return copyName_; }

    std::optional<std::string> Read(const Check& problem) const;
    bool Write(std::string_view text) const;

private:
    // The text of `name` when it exists and passes the check; else it is set aside, logged.
    std::optional<std::string> ReadGood(const std::string& name, const Check& problem) const;

    std::string fileName_;
    std::string copyName_;
};

}  // namespace lumi
