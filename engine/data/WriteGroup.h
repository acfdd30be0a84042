#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumi {

// Files of the data folder written together: while a group is open, every DataFolder write is
// held (and reads of a held file answer its held text); when the outermost group closes, the
// held files are written so that a kill at any instant leaves either all of them or none of
// them changed. Two or more files go first, whole, into one journal ("unfinished_writes.json",
// written like any file: temporary file, then rename), then each to its place, and the journal
// is removed; a start-up that finds a journal writes its files again before anything reads
// (FinishInterrupted). A single held file is simply written. Groups nest: an inner group joins
// the outer one. Main thread only.
//
//   { lumi::WriteGroup group; SaveRecord(); SaveBalances(); }  // written together here
class WriteGroup {
public:
    WriteGroup();
    ~WriteGroup();
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

    static bool IsOpen();
    // DataFolder's side: holds the text of a write while a group is open (false when none is),
    // answers the held text of a file, and forgets a file that is deleted.
    static bool Hold(std::string_view relative, std::string_view text);
    static std::optional<std::string> Held(std::string_view relative);
    static void Forget(std::string_view relative);

    // Run once at start-up, after the interrupted temporary files are removed: writes the files
    // of a group the game stopped in the middle of, then removes its journal. A journal that
    // cannot be read is set aside with a logged line.
    static void FinishInterrupted();

    static constexpr const char* kJournalFile = "unfinished_writes.json";

private:
    static void WriteHeld();
};

}  // namespace lumi
