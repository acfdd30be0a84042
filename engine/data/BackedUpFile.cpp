/*
 * Stores one text under two names and reads it back from whichever still passes the caller's
 * check. Both names go through ReadGood, which moves a failing file out of the way as it reports
 * it, so a const Read can still change the folder. The object holds just the two names; all disk
 * work goes through DataFolder.
 */
#include "engine/data/BackedUpFile.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"

namespace lumi {

BackedUpFile::BackedUpFile(std::string fileName) : fileName_(std::move(fileName)) {
    const std::filesystem::path path(fileName_);
    // The parent folder is kept: "a/b.json" gives "a/b_backup.json".
    copyName_ = (path.parent_path() / (path.stem().string() + "_backup" + path.extension().string())).generic_string();
}

std::optional<std::string> BackedUpFile::Read(const Check& problem) const {
    const bool fileThere = DataFolder::Exists(fileName_);
    if (!fileThere && !DataFolder::Exists(copyName_))
        return std::nullopt;
    if (fileThere) {
        if (std::optional<std::string> text = ReadGood(fileName_, problem))
            return text;
    } else {
        Log::Error("File " + fileName_ + " is missing beside its last good copy " + copyName_);
    }
    if (!DataFolder::Exists(copyName_))
        return std::nullopt;
    std::optional<std::string> copy = ReadGood(copyName_, problem);
    if (!copy)
        return std::nullopt;
    // The copy's text is already in hand, so a failed restore costs the caller nothing: the text
    // is returned either way.
    if (DataFolder::Copy(copyName_, fileName_))
        Log::Warning(fileName_ + " restored from its last good copy " + copyName_);
    return copy;
}

std::optional<std::string> BackedUpFile::ReadGood(const std::string& name, const Check& problem) const {
    std::optional<std::string> text = DataFolder::ReadText(name);
    const std::string wrong = text ? problem(*text) : "the file cannot be read";
    if (wrong.empty())
        return text;
    // Kept under a name of its own, so that a second bad file does not replace the first.
    const std::optional<std::string> aside = DataFolder::SetAside(name, name + ".corrupt");
    Log::Error("File " + name + " is corrupt (" + wrong + "); the file is kept as " + aside.value_or("it was"));
    return std::nullopt;
}

bool BackedUpFile::Write(std::string_view text) const {
    if (!DataFolder::WriteText(fileName_, text))
        return false;
    // The file already holds the new text here, so a copy that cannot be written is logged and the
    // write still counts as done.
    if (!DataFolder::WriteText(copyName_, text))
        Log::Warning("Last good copy not refreshed: cannot write " + copyName_);
    return true;
}

}  // namespace lumi
