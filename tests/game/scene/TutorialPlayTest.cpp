/*
 * Scripts a headless run of the game and then judges the tutorial by the settings saved on disk,
 * not by the screen. The test builds a script of waits, taps and merges, Play writes and runs it,
 * and Progress decodes what was stored. Play has to come first, since Progress reads only the
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/screens/tutorial/TutorialSaveData.h"
#include "tests/game/scene/HeadlessRun.h"

namespace {

// Plays a new player's first tutorial steps in the real `lumivale`, headless, and reads the
// progress it leaves in the settings.
class TutorialPlayTest : public HeadlessRun {
protected:
    int Play(const std::string& script) {
        WriteFile("play.txt", script);
        return Run("--script \"" + Path("play.txt") + "\"");
    }
    // The progress is JSON held as a string inside the settings JSON, so it is parsed twice.
    // Unreadable settings or a missing key give a default TutorialSaveData.
    TutorialSaveData Progress() const {
        lumi::JsonValue settings;
        std::string error;
        TutorialSaveData progress;
        if (!lumi::Json::Parse(Read("data/settings.json"), settings, error) || !settings.contains("TutorialProgress_v2"))
            return progress;
        lumi::Json::Parse(settings["TutorialProgress_v2"].get<std::string>(), progress, error);
        return progress;
    }
};

bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

TEST_F(TutorialPlayTest, ANewPlayerTapsTheGeneratorAndMergesTheScrewsAsShown) {
    std::string script =
        "wait 2.5\n"
        "tap-object Canvas/UIFrame/DialogueWindow/SkipAllButton\n"  // skip the opening dialogue
        "wait 1.5\n"
        "tap-item toolbox\n";
    // With the tap above, this makes five taps, 1.2 seconds apart.
    for (int i = 0; i < 4; ++i)
        script += "wait 1.2\ntap-item toolbox\n";
    script += "wait 1.5\n";
    for (int i = 0; i < 6; ++i)
        script += "merge-item screw_1\nwait 1\n";
    script += "wait 1\nquit\n";
    ASSERT_EQ(Play(script), 0) << log;

    const TutorialSaveData progress = Progress();
    EXPECT_EQ(progress.completedDialogues, std::vector<std::string>{"Merge_Beginning"}) << log;
    // Stops the test here on a shorter list, as the lines below index entries 0 to 2.
    ASSERT_GE(progress.completedSteps.size(), 3u) << log;
    EXPECT_EQ(progress.completedSteps[0], "intro_sequence_01");
    EXPECT_EQ(progress.completedSteps[1], "intro_sequence_02");
    EXPECT_EQ(progress.completedSteps[2], "intro_sequence_03");
    // One true entry is enough; a later false one under the same key does not clear it.
    bool threeScrews = false;
    for (const SerializableGameState& state : progress.gameStatesList)
        threeScrews |= state.key == "HasThreeScrews" && state.value;
    EXPECT_TRUE(threeScrews);
    EXPECT_FALSE(Has(progress.completedSteps, "intro_sequence_05")) << "no order was completed";
}

}  // namespace
