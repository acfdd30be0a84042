// The real game on data folders that no run of it writes: values beyond what the game uses, a
// damaged settings file, text made to forge the log. Each run must end cleanly (the dev build's
// sanitizers stop it at the first bad read) and keep what the player had.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/decoration/core/RoomSaveData.h"
#include "tests/game/scene/HeadlessRun.h"

namespace {

using lumi::JsonValue;

constexpr const char* kSkipOpening = "wait 3\ntap-object Canvas/UIFrame/DialogueWindow/SkipAllButton\nwait 1\n";
constexpr const char* kButtons = "Canvas/UIFrame/HomeWindow/WindowButtons/";

class DamagedFilesRunTest : public HeadlessRun {
protected:
    JsonValue ReadJson(const std::string& name) const {
        JsonValue json;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(Read(name), json, error)) << name << ": " << error;
        return json;
    }
    void WriteJson(const std::string& name, const JsonValue& json) const { WriteFile(name, json.dump(2)); }
    // Runs a script of steps after the opening dialogue is skipped.
    int Play(const std::string& at, const std::string& steps) {
        WriteFile("steps.txt", kSkipOpening + steps + "quit\n");
        return Run("--now " + at + " --dev --script \"" + Path("steps.txt") + "\"");
    }
};

// Sizes no run writes: a season of ten million levels, a word game of ten million tries at words
// of a million letters, a season window told it animated level -7, an event id of 100 000
// characters that tries to start a line of its own. Both windows open with what the game can
// show, and no log line is forged or flooded.
TEST_F(DamagedFilesRunTest, ValuesBeyondTheGamesRangesOpenTheWindowsWithinThem) {
    ASSERT_EQ(Run("--now 2025-03-05T10:00:00 --frames 200"), 0) << log;
    JsonValue config = ReadJson("data/events_config.json");
    config["seasonPasses"][0]["totalLevels"] = 10000000;
    config["wordGuessing"][0]["maxAttempts"] = 10000000;
    config["wordGuessing"][0]["wordLength"] = 1000000;
    config["relationshipGifts"][0]["eventId"] = "gift\x1b[2J\n[error] forged" + std::string(100000, 'x');
    WriteJson("data/events_config.json", config);
    for (const char* settings : {"data/settings.json", "data/settings_backup.json"}) {
        JsonValue values = ReadJson(settings);
        values["SeasonPass_LastAnimatedLevel"] = -7;
        values["SeasonPass_CurrentSeasonId"] = "Season_202503";
        WriteJson(settings, values);
    }

    ASSERT_EQ(Play("2025-03-05T11:00:00", std::string("open-home\nwait 2\ntap-object ") + kButtons +
                                             "SeasonPassButton\nwait 4\n"
                                             "tap-object Canvas/UIFrame/SeasonPassWindow/Panel/CloseButton\nwait 1\n"
                                             "tap-object " + kButtons + "WordGameButton\nwait 3\n"
                                             "dump-scene " + Path("scene.json") + "\n"),
              0)
        << log.substr(0, 4000);
    ExpectInOrder({"[SeasonPassWindow] Initialized 100 reward level rows",
                   "[SeasonPassWindow] Animation: LastSaved=0, Current=0",
                   "[WordGameWindow] Loading progress"});
    const JsonValue scene = ReadJson("scene.json");
    EXPECT_NE(scene["windows"].dump().find("WordGuessingWindow"), std::string::npos);

    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_FALSE(line.starts_with("[error] forged"));
        EXPECT_LE(line.size(), 2100u) << line.substr(0, 80);
    }
    EXPECT_NE(log.find("gift\\x1b[2J\\n[error] forged"), std::string::npos);
}

// The player's old room file is migrated once, a decoration is bought, and then settings.json is
// cut short by a damaged disk. The next start takes the settings from their last good copy: the
// migration is not run again over the newer purchase, and the day's shop picks are as they were.
TEST_F(DamagedFilesRunTest, ADamagedSettingsFileLosesNothing) {
    std::filesystem::create_directories(Path("data/RoomData"));
    WriteFile("data/RoomData/room_Room01.json",
              R"({"roomId": "Room01", "isUnlocked": true, "decorationItems": []})");
    ASSERT_EQ(Play("2025-03-05T10:00:00", "dev Test Add Coins\nwait 0.5\nopen-home\nwait 2.5\nbuy-decoration\nwait 3\n"),
              0)
        << log.substr(0, 4000);
    ExpectInOrder({"Starting room data migration...", "Migrated: Room01", "Successfully purchased"});
    const JsonValue before = ReadJson("data/settings.json");
    ASSERT_EQ(before["RoomDataMigrated"], 1);
    const std::string settings = Read("data/settings.json");
    WriteFile("data/settings.json", settings.substr(0, settings.size() / 2));

    ASSERT_EQ(Run("--now 2025-03-05T11:00:00 --frames 300"), 0) << log.substr(0, 4000);
    ExpectInOrder({"File settings.json is corrupt", "settings.json restored from its last good copy"});
    EXPECT_EQ(log.find("Starting room data migration..."), std::string::npos);
    const JsonValue after = ReadJson("data/settings.json");
    EXPECT_EQ(after["RoomDataMigrated"], 1);
    for (const char* key : {"DailyOffer_PackageId", "DailyOffer_Date", "OrderShop_Count", "SelectedRoomId"})
        EXPECT_EQ(after.at(key), before.at(key)) << key;
    RoomSaveData room;
    std::string error;
    ASSERT_TRUE(lumi::Json::Parse(Read("data/RoomSaves/roomsave_Room01.json"), room, error)) << error;
    EXPECT_EQ(room.purchasedDecorationIds, std::vector<std::string>{"livingroom_floor"});
}

}  // namespace
