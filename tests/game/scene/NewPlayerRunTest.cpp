// A new player plays the real game from its first start as the player bot plays it (the script
// step `autoplay`: taps and drags at what the scene dump shows, nothing else): through the
// opening dialogue and every step of the tutorial, to level 3, into the home and the first
// decoration bought, in one run and in runs with the game quit and started again along the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/decoration/core/RoomSaveData.h"
#include "game/screens/tutorial/TutorialSaveData.h"
#include "tests/game/scene/HeadlessRun.h"

namespace {

using ::testing::IsEmpty;

class NewPlayerRunTest : public HeadlessRun {
protected:
    // One start of the game on the player's data folder, playing the script; every run's log is
    // kept in `logs`.
    void Play(const std::string& script) {
        WriteFile("play.txt", script + "quit\n");
        const int code = Run("--script \"" + Path("play.txt") + "\"");
        logs += log;
        ASSERT_EQ(code, 0) << log;
    }

    template <class Record>
    Record Read(const lumi::JsonValue& json) const {
        Record record;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(json.dump(), record, error)) << error;
        return record;
    }
    lumi::JsonValue ReadJson(const std::string& file) const {
        lumi::JsonValue json = lumi::JsonValue::object();
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(HeadlessRun::Read(file), json, error)) << file << ": " << error;
        return json;
    }
    TutorialSaveData Progress() const {
        const lumi::JsonValue settings = ReadJson("data/settings.json");
        TutorialSaveData progress;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(settings.value("TutorialProgress_v2", std::string()), progress, error)) << error;
        return progress;
    }
    // The tutorial's steps, in their order, as the game ships them.
    static std::vector<std::string> TutorialSteps() {
        std::ifstream in(std::string(LUMIVALE_ASSETS_DIR) + "/Data/Tutorial/TutorialSequences.json");
        std::stringstream text;
        text << in.rdbuf();
        lumi::JsonValue sequences;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(text.str(), sequences, error)) << error;
        std::vector<std::string> steps;
        for (const lumi::JsonValue& step : sequences["tutorialSequences"][0]["steps"])
            steps.push_back(step["stepId"]);
        return steps;
    }
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        std::istringstream lines(logs);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("[error]"))
                errors.push_back(line);
        }
        return errors;
    }
    int CountInLogs(const std::string& fragment) const {
        int count = 0;
        for (size_t at = logs.find(fragment); at != std::string::npos; at = logs.find(fragment, at + 1))
            ++count;
        return count;
    }

    // Where every path ends: every step done and saved, level 3 or more, a decoration bought.
    void ExpectTheTutorialDone() {
        const TutorialSaveData progress = Progress();
        EXPECT_EQ(progress.completedSteps, TutorialSteps());
        EXPECT_THAT(progress.completedDialogues, ::testing::Contains("Merge_Beginning"));
        const lumi::JsonValue save = ReadJson("data/game_save.json");
        EXPECT_GE(save["playerProgressData"].value("level", 0), 3);
        EXPECT_THAT(Read<RoomSaveData>(ReadJson("data/RoomSaves/roomsave_Room01.json")).purchasedDecorationIds,
                    ::testing::Not(IsEmpty()));
        EXPECT_THAT(ErrorLines(), IsEmpty()) << logs.substr(logs.size() > 20000 ? logs.size() - 20000 : 0);
    }

    std::string logs;
};

TEST_F(NewPlayerRunTest, ANewPlayerTapsTheirWayThroughTheTutorialToTheFirstDecoration) {
    Play(std::string("autoplay 900 until step ") + kLastTutorialStep + "\n");
    ExpectTheTutorialDone();
    EXPECT_EQ(CountInLogs("Dialogue started: Opening: Mina comes home"), 1);
}

// Quit and started again: during the opening dialogue (after its answer has paid), in the middle
// of the tutorial, with the level-up window open and in the home. The path ends where the
// unbroken one does, and nothing is paid twice: the answer's reward, the welcome prizes, the
// level rewards.
TEST_F(NewPlayerRunTest, QuittingAlongThePathPaysNothingTwiceAndEndsTheSame) {
    Play("autoplay 60 until log Applying reward: Type=Energy, Amount=10, Description=Eager to help\n");
    ASSERT_EQ(CountInLogs("Dialogue ended: Opening: Mina comes home"), 0) << "quit during the dialogue";
    Play("autoplay 300 until step intro_sequence_04\n");
    Play("autoplay 600 until window LevelUpWindow\n");
    Play("autoplay 600 until window HomeWindow\n");
    Play(std::string("autoplay 900 until step ") + kLastTutorialStep + "\n");

    ExpectTheTutorialDone();
    EXPECT_EQ(CountInLogs("Dialogue started: Opening: Mina comes home"), 2) << "shown again after the first quit";
    EXPECT_EQ(CountInLogs("] Applying reward: Type=Energy, Amount=10, Description=Eager to help") +
                  CountInLogs("] Applying reward: Type=Coins, Amount=25, Description=Tea with Grandma"),
              1);
    EXPECT_EQ(CountInLogs("from Welcome Gift"), 5);
    // Level 2 pays a chest, 20 coins, 5 gems and 50 energy; level 3 two items, 30 coins, 50 energy.
    EXPECT_EQ(CountInLogs("from Level 2 Reward"), 1);
    EXPECT_EQ(CountInLogs("from Level 3 Reward"), 2);
    EXPECT_EQ(CountInLogs("] Applying reward: Type=Coins, Amount=20, Description=20 سکه"), 1);
    EXPECT_EQ(CountInLogs("] Applying reward: Type=Coins, Amount=30, Description=30 سکه"), 1);
    EXPECT_EQ(CountInLogs("] Applying reward: Type=Energy, Amount=50, Description=50 انرژی"), 2);
}

}  // namespace
