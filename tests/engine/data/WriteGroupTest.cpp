/*
 * Checks that writes made while a WriteGroup is alive are held back and reach the disk when the
 * outermost group's scope ends, covered by a journal that is gone once all files are written. The
 * first tests close their groups by leaving a block, so what they check after the brace is the
 * finished state. The journal tests put a journal on disk by hand, as a killed process would leave
 * it, and let FinishInterrupted deal with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/FileIO.h"
#include "engine/data/Json.h"
#include "engine/data/WriteGroup.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

using Names = std::vector<std::string>;

class WriteGroupTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so these writes already go to the temporary
    // folder. The old texts let a test tell a held write from one that reached the disk.
    WriteGroupTest() {
        DataFolder::WriteText("record.json", "old record");
        DataFolder::WriteText("save.json", "old save");
    }
    // A missing file reads as "(none)", a text that no test writes.
    static std::string Text(const char* name) { return DataFolder::ReadText(name).value_or("(none)"); }
    // What the game leaves on disk when it is killed after the journal, before the files.
    static void LeaveJournal(const std::string& journal) {
        // A failed ASSERT leaves only this helper, which must return void for it; the calling test
        // goes on.
        ASSERT_TRUE(DataFolder::WriteText(WriteGroup::kJournalFile, journal));
    }

    test::TempDataFolder folder;
    LogCapture log;
};

TEST_F(WriteGroupTest, HeldWritesReadBackAndReachTheDiskTogetherWhenTheOutermostGroupCloses) {
    {
        const WriteGroup outer;
        ASSERT_TRUE(DataFolder::WriteText("record.json", "new record"));
        {
            const WriteGroup inner;
            ASSERT_TRUE(DataFolder::WriteText("save.json", "new save"));
            ASSERT_TRUE(DataFolder::WriteText("rooms/room.json", "bought"));
        }
        EXPECT_EQ(Text("record.json"), "new record") << "a read sees what the group holds";
        EXPECT_TRUE(DataFolder::Exists("rooms/room.json"));
        EXPECT_FALSE(DataFolder::Exists("rooms")) << "the inner group joined the outer one: nothing on disk yet";
        // FileIO reads the disk itself, past the group, and so still finds the old text.
        EXPECT_EQ(FileIO::Read(folder.Path() / "record.json"), "old record");
    }
    EXPECT_FALSE(WriteGroup::IsOpen());
    EXPECT_EQ(Text("record.json"), "new record");
    EXPECT_EQ(Text("save.json"), "new save");
    EXPECT_EQ(Text("rooms/room.json"), "bought");
    EXPECT_FALSE(DataFolder::Exists(WriteGroup::kJournalFile)) << "the journal goes once every file is written";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(WriteGroupTest, AFileDeletedInTheGroupIsNotWrittenAfterwards) {
    {
        const WriteGroup group;
        DataFolder::WriteText("save.json", "new save");
        DataFolder::WriteText("record.json", "new record");
        // Has to drop the held write as well as the old file; otherwise closing the group would
        // bring record.json back.
        DataFolder::Delete("record.json");
    }
    EXPECT_FALSE(DataFolder::Exists("record.json"));
    EXPECT_EQ(Text("save.json"), "new save");
}

// Without its journal (the disk refused it) the group is still written, file by file.
TEST_F(WriteGroupTest, AGroupWhoseJournalCannotBeWrittenIsWrittenFileByFile) {
    {
        const WriteGroup group;
        DataFolder::WriteText("record.json", "new record");
        DataFolder::WriteText("save.json", "new save");
        // Held writes do not touch the disk, so the next real write, the one that fails, is the
        // journal written as the group closes.
        FileIO::FailNextWriteBeforeRename();
    }
    EXPECT_EQ(Text("record.json"), "new record");
    EXPECT_EQ(Text("save.json"), "new save");
    EXPECT_FALSE(DataFolder::Exists(WriteGroup::kJournalFile));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write the journal of a group of files; writing them one by one"));
}

// With finished set, both files are expected to be new; without it, both must still be old.
struct JournalCase {
    const char* name;
    const char* journal;
    bool finished;
};

class JournalTest : public WriteGroupTest, public ::testing::WithParamInterface<JournalCase> {};

// Whatever a kill left, the start either finishes the group whole or keeps the files as they
// were and sets the journal aside; it never writes half of it.
TEST_P(JournalTest, AStartFinishesAWholeJournalAndSetsAsideOneItCannotRead) {
    LeaveJournal(GetParam().journal);
    WriteGroup::FinishInterrupted();
    EXPECT_FALSE(DataFolder::Exists(WriteGroup::kJournalFile));
    EXPECT_EQ(Text("record.json"), GetParam().finished ? "new record" : "old record");
    EXPECT_EQ(Text("save.json"), GetParam().finished ? "new save" : "old save");
    if (!GetParam().finished) {
        // The journal set aside keeps a .json ending and so counts as the third file.
        EXPECT_EQ(DataFolder::List("", ".json").size(), 3u) << "record, save and the journal set aside";
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    WriteGroup::FinishInterrupted();  // nothing left to do
    EXPECT_EQ(Text("record.json"), GetParam().finished ? "new record" : "old record");
}

// AnEntryWithoutText has a good entry before the bad one: a reader that wrote entries as it went
// would leave a new record beside an old save. The lambda makes each case's name part of its test
// name, so the names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Journals, JournalTest,
    ::testing::Values(
        JournalCase{"Whole",
                    R"([{"path": "record.json", "text": "new record"}, {"path": "save.json", "text": "new save"}])",
                    true},
        JournalCase{"NotJson", R"([{"path": "record.json", "text": "new rec)", false},
        JournalCase{"AnEntryWithoutText",
                    R"([{"path": "record.json", "text": "new record"}, {"path": "save.json"}])", false},
        JournalCase{"NotAList", R"({"path": "record.json", "text": "new record"})", false}),
    [](const ::testing::TestParamInfo<JournalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumi
