/*
 * Exercises DataFolder against real files in a temporary folder: writing and reading back,
 * copying, listing, setting aside, and recovery from interrupted writes. Tests go through relative
 * paths, and use folder.File to reach the disk directly when they need a state DataFolder would
 * not produce itself. Failures show up as false, nullopt or an empty list, and the captured log
 * tells why. The last test needs no folder and checks how the default root is chosen from
 * environment variables.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/FileIO.h"
#include "engine/data/ReadLimits.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class DataFolderTest : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    LogCapture log;
};

TEST_F(DataFolderTest, WrittenTextReadsBackAndReplacesTheOldFile) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte and the "tail" after it; as a plain C string the text would
    // end at the zero.
    const std::string persian = "ذخیره\n{\"a\": 1}\0tail"s;
    EXPECT_FALSE(DataFolder::Exists("saves/game.json"));
    // The folder "saves" does not exist yet, so the write has to create it.
    ASSERT_TRUE(DataFolder::WriteText("saves/game.json", "old"));
    ASSERT_TRUE(DataFolder::WriteText("saves/game.json", persian));
    EXPECT_TRUE(DataFolder::Exists("saves/game.json"));
    EXPECT_EQ(DataFolder::ReadText("saves/game.json"), persian);
    ASSERT_TRUE(DataFolder::WriteText("empty.txt", ""));
    // An empty file reads as an empty string, distinct from the nullopt of a failed read.
    EXPECT_EQ(DataFolder::ReadText("empty.txt"), "");
    EXPECT_EQ(DataFolder::List("saves"), Names{"game.json"});  // no temporary left behind
}

TEST_F(DataFolderTest, CopyMoveAndDelete) {
    ASSERT_TRUE(DataFolder::WriteText("main.json", "main"));
    ASSERT_TRUE(DataFolder::WriteText("backup.json", "stale"));
    ASSERT_TRUE(DataFolder::Copy("main.json", "backup.json"));
    EXPECT_EQ(DataFolder::ReadText("backup.json"), "main");
    // Creates the folder "old" on the way. The List below does not look into subfolders, so just
    // main.json remains in it.
    ASSERT_TRUE(DataFolder::Move("backup.json", "old/backup.json"));
    EXPECT_EQ(DataFolder::List(), Names{"main.json"});
    EXPECT_EQ(DataFolder::ReadText("old/backup.json"), "main");
    EXPECT_TRUE(DataFolder::Delete("main.json"));
    EXPECT_TRUE(DataFolder::Delete("main.json"));  // already gone is fine
    EXPECT_FALSE(DataFolder::Exists("main.json"));
    EXPECT_FALSE(DataFolder::Copy("missing.json", "copy.json"));
    EXPECT_FALSE(DataFolder::Exists("copy.json"));
    // The one error is the copy of a missing file; deleting what is already gone and asking
    // whether a file exists log none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(DataFolderTest, ListGivesSortedFileNamesWithTheExtension) {
    for (const char* name : {"b.json", "a.json", "c.txt", "a.json.corrupt", "orders/z.json"}) {
        ASSERT_TRUE(DataFolder::WriteText(name, "{}"));
    }
    // A folder whose name ends like a file, which the lists below must leave out.
    ASSERT_TRUE(DataFolder::CreateFolder("folder.json"));
    EXPECT_EQ(DataFolder::List("", ".json"), (Names{"a.json", "b.json"}));
    // The extension may be given without its dot.
    EXPECT_EQ(DataFolder::List("", "txt"), Names{"c.txt"});
    EXPECT_EQ(DataFolder::List(), (Names{"a.json", "a.json.corrupt", "b.json", "c.txt"}));
    EXPECT_EQ(DataFolder::List("orders"), Names{"z.json"});
    EXPECT_TRUE(DataFolder::List("nowhere").empty());
}

TEST_F(DataFolderTest, LastWriteTimeIsInUnixSeconds) {
    ASSERT_TRUE(DataFolder::WriteText("save.json", "{}"));
    using namespace std::chrono;
    // Goes through file_clock because its epoch need not be the Unix one; the test then knows the
    // exact second to expect.
    fs::last_write_time(folder.File("save.json"), file_clock::from_sys(sys_seconds(seconds(1700000000))));
    EXPECT_EQ(DataFolder::LastWriteTime("save.json"), 1700000000);
    EXPECT_EQ(DataFolder::LastWriteTime("missing.json"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No such file or directory"));
}

TEST_F(DataFolderTest, InterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(DataFolder::WriteText("game_save.json", "old save"));
    // Makes the next write fail after its temporary file is written but before that file takes the
    // real name.
    FileIO::FailNextWriteBeforeRename();
    EXPECT_FALSE(DataFolder::WriteText("game_save.json", "new save"));
    EXPECT_EQ(DataFolder::ReadText("game_save.json"), "old save");
    // The temporary file is cleaned up by the failed write itself.
    EXPECT_EQ(DataFolder::List(), Names{"game_save.json"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "game_save.json"));
    EXPECT_TRUE(DataFolder::WriteText("game_save.json", "new save"));  // the failure was one-off
    EXPECT_EQ(DataFolder::ReadText("game_save.json"), "new save");
}

TEST_F(DataFolderTest, TemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    ASSERT_TRUE(DataFolder::WriteText("game_save.json", "save"));
    ASSERT_TRUE(DataFolder::WriteText("Orders/Level01.json", "orders"));
    for (const char* name : {"game_save.json.tmp-a1B2c3", "Orders/Level01.json.tmp-ZZ9zz9"})
        std::ofstream(folder.File(name)) << "half a file";
    // Names that only look alike are the player's files, not ours to remove.
    ASSERT_TRUE(DataFolder::WriteText("notes.tmp-ab", "kept"));
    // Six characters follow ".tmp-" as in a real temporary name, but "!" is neither a letter nor a
    // digit. The name above has just two characters there.
    ASSERT_TRUE(DataFolder::WriteText("Orders/a.tmp-abc!ef", "kept"));
    DataFolder::RemoveInterruptedWrites();
    EXPECT_EQ(DataFolder::List(), (Names{"game_save.json", "notes.tmp-ab"}));
    EXPECT_EQ(DataFolder::List("Orders"), (Names{"Level01.json", "a.tmp-abc!ef"}));
    // One warning for each file removed, the one in the subfolder included.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "interrupted write: " + folder.File("game_save.json.tmp-a1B2c3").string()));
}

TEST_F(DataFolderTest, EachFileSetAsideKeepsItsOwnName) {
    for (const char* text : {"first", "second", "third"}) {
        ASSERT_TRUE(DataFolder::WriteText("Orders/Level01.json", text));
        // The same wanted name is asked for three times; a differing ending after the underscore
        // keeps the second and third from replacing the first.
        const std::optional<std::string> aside = DataFolder::SetAside("Orders/Level01.json", "Orders/Level01.json.corrupt");
        ASSERT_TRUE(aside);
        EXPECT_TRUE(aside->starts_with("Orders/Level01.json.corrupt_")) << *aside;
        EXPECT_EQ(DataFolder::ReadText(*aside), text);
    }
    EXPECT_FALSE(DataFolder::Exists("Orders/Level01.json"));
    EXPECT_EQ(DataFolder::List("Orders").size(), 3u);
    // The names now end in that added part and not in ".json".
    EXPECT_EQ(DataFolder::List("Orders", ".json").size(), 0u);  // no longer read as order files
    EXPECT_EQ(DataFolder::SetAside("missing.json", "missing_unreadable", ".json"), std::nullopt);
}

TEST_F(DataFolderTest, AFileLargerThanTheLimitIsNotRead) {
    std::ofstream{folder.File("huge.json")};
    // Resizing gives the size without writing the bytes. The limit itself is allowed: one byte
    // more is refused, and exactly kMaxBytes is read below.
    fs::resize_file(folder.File("huge.json"), ReadLimits::kMaxBytes + 1);
    EXPECT_EQ(DataFolder::ReadText("huge.json"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "huge.json: larger than the 16 MiB a file may hold"));
    fs::resize_file(folder.File("huge.json"), ReadLimits::kMaxBytes);
    EXPECT_EQ(DataFolder::ReadText("huge.json").value_or("").size(), ReadLimits::kMaxBytes);
}

TEST_F(DataFolderTest, FailuresAreLoggedWithTheSystemMessage) {
    // A file named like the needed folder makes creating that folder fail.
    ASSERT_TRUE(DataFolder::WriteText("blocker", "a file where a folder should be"));
    EXPECT_FALSE(DataFolder::WriteText("blocker/inner.json", "{}"));
    EXPECT_EQ(DataFolder::ReadText("nothing.json"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing.json: No such file or directory"));
    // One error from the refused write and one from the missing file.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(DataFolderTest, PathsOutsideTheFolderAreRefused) {
    // A plain step up, a step up hidden behind a folder (it reduces to "../escape.txt"), the
    // parent folder itself, and an absolute path.
    for (const char* path : {"../escape.txt", "saves/../../escape.txt", "..", "/tmp/escape.txt"}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so the message found below belongs to this path and not to an
        // earlier one.
        log.Clear();
        EXPECT_FALSE(DataFolder::WriteText(path, "x"));
        EXPECT_FALSE(DataFolder::Exists(path));
        EXPECT_EQ(DataFolder::ReadText(path), std::nullopt);
        EXPECT_FALSE(DataFolder::Delete(path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused path"));
    }
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escape.txt"));
}

TEST(DataFolderDefaultTest, DefaultRootFollowsTheEnvironment) {
    struct Case {
        const char* dataDir;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // The application's own variable wins and is used as it stands; the other two get a subfolder.
    // In the last case an empty XDG_DATA_HOME counts as unset, so HOME decides. A null here means
    // unset.
    const Case cases[] = {
        {"/data/lumi", "/xdg", "/home/p", "/data/lumi"},
        {nullptr, "/xdg", "/home/p", "/xdg/lumivale"},
        {nullptr, "", "/home/p", "/home/p/.local/share/lumivale"},
    };
    // Copies the text, since the pointer from getenv may not outlive a later setenv.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto set = [](const char* name, const char* value) {
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    const char* names[] = {"LUMIVALE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::optional<std::string> before[] = {saved(names[0]), saved(names[1]), saved(names[2])};
    for (const Case& c : cases) {
        set(names[0], c.dataDir);
        set(names[1], c.xdg);
        set(names[2], c.home);
        EXPECT_EQ(DataFolder::DefaultRoot(), c.expected);
    }
    // The environment belongs to the whole process, so later tests would see these values. A
    // variable that was unset is unset again, not left empty. The checks above are EXPECT, so a
    // failed one still gets here.
    for (int i = 0; i < 3; ++i)
        set(names[i], before[i] ? before[i]->c_str() : nullptr);
}

}  // namespace
}  // namespace lumi
