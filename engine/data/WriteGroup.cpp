/*
 * Collects file writes while a nesting counter is above zero and puts them on disk when it returns
 * to zero. Hold keeps one text per path; closing the last group takes the whole list and writes
 * it, after a journal when there are two files or more. FinishInterrupted replays a journal that
 * was left behind. The counter and the list are shared by all groups.
 */
#include "engine/data/WriteGroup.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"

namespace lumi {
namespace {

struct HeldFile {
    std::string relative;
    std::string text;
};

int depth = 0;
// In the order they were first written.
std::vector<HeldFile> held;

HeldFile* Find(std::string_view relative) {
    for (HeldFile& file : held) {
        if (file.relative == relative)
            return &file;
    }
    return nullptr;
}

// Writes each file to its place; false when one of them could not be written.
bool WriteEach(const std::vector<HeldFile>& files) {
    bool written = true;
    // The write stands before `&&`, so one failure does not keep the files after it from being
    // written.
    for (const HeldFile& file : files)
        written = DataFolder::WriteText(file.relative, file.text) && written;
    return written;
}

}  // namespace

WriteGroup::WriteGroup() {
    ++depth;
}

WriteGroup::~WriteGroup() {
    // The counter reaches zero before WriteHeld runs, so Hold answers false during its writes and
    // they go to disk instead of back into the list.
    if (--depth == 0)
        WriteHeld();
}

bool WriteGroup::IsOpen() {
    return depth > 0;
}

bool WriteGroup::Hold(std::string_view relative, std::string_view text) {
    if (depth == 0)
        return false;
    // A repeated write replaces the text but keeps the file's place: writing A, B and A again puts
    // A on disk first, with its newest text, then B.
    if (HeldFile* file = Find(relative))
        file->text = text;
    else
        held.push_back({std::string(relative), std::string(text)});
    return true;
}

std::optional<std::string> WriteGroup::Held(std::string_view relative) {
    if (const HeldFile* file = depth > 0 ? Find(relative) : nullptr)
        return file->text;
    return std::nullopt;
}

void WriteGroup::Forget(std::string_view relative) {
    // Without this, a file deleted while a group is open would be written back when the group
    // closes.
    std::erase_if(held, [relative](const HeldFile& file) { return file.relative == relative; });
}

void WriteGroup::WriteHeld() {
    // Taking the list out first leaves `held` empty for the next group, whichever return is taken
    // below.
    const std::vector<HeldFile> files = std::exchange(held, {});
    if (files.size() < 2) {
        WriteEach(files);
        return;
    }
    JsonValue journal = JsonValue::array();
    for (const HeldFile& file : files)
        journal.push_back({{"path", file.relative}, {"text", file.text}});
    // The journal must be complete before the first file changes, so that a stop between two files
    // can be made good from it.
    if (!DataFolder::WriteText(kJournalFile, Json::Dump(journal, JsonStyle::Compact))) {
        // Without its journal the group is written file by file, which is no worse than before.
        Log::Error("Could not write the journal of a group of files; writing them one by one");
        WriteEach(files);
        return;
    }
    // A file that failed keeps the journal, so the next start tries it again.
    if (WriteEach(files))
        DataFolder::Delete(kJournalFile);
}

void WriteGroup::FinishInterrupted() {
    if (!DataFolder::Exists(kJournalFile))
        return;
    const std::optional<std::string> text = DataFolder::ReadText(kJournalFile);
    JsonValue journal;
    std::string error;
    std::vector<HeldFile> files;
    bool readable = text && Json::Parse(*text, journal, error) && journal.is_array();
    // Every entry is checked before anything is written: one bad entry ends the loop, and none of
    // the journal's files are replayed.
    for (size_t i = 0; readable && i < journal.size(); ++i) {
        const JsonValue& entry = journal[i];
        readable = entry.is_object() && entry.contains("path") && entry["path"].is_string() &&
                   entry.contains("text") && entry["text"].is_string();
        if (readable)
            files.push_back({entry["path"].get<std::string>(), entry["text"].get<std::string>()});
    }
    if (!readable) {
        Log::Error(std::string("The journal ") + kJournalFile + " of an interrupted group of files cannot be read" +
                   (error.empty() ? "" : " (" + error + ")") + "; it is set aside");
        DataFolder::SetAside(kJournalFile, "unfinished_writes_unreadable", ".json");
        return;
    }
    Log::Warning("Finishing the " + std::to_string(files.size()) +
                 " writes of a group of files the game stopped in the middle of");
    // Files that were already in place before the stop simply get their whole text again. The
    // journal is deleted only when every write succeeded; otherwise it stays for the next start.
    if (WriteEach(files))
        DataFolder::Delete(kJournalFile);
}

}  // namespace lumi
