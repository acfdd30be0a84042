#include <gtest/gtest.h>

#include <string>

#include "engine/data/Json.h"
#include "tests/game/scene/HeadlessRun.h"

namespace {

// A new player's first session in the real game, played by the bot through the whole tutorial
// (to the home and back), then the next start.
class FirstSessionRunTest : public HeadlessRun {};

// The session's log tells no false tale: no save tried before the board exists, no order pressed
// while another completes, no routine asked of a hidden object. At the next start the player is
// no longer new: the board opens without the opening conversation.
TEST_F(FirstSessionRunTest, TheTutorialPlaysWithoutFalseErrorsAndTheNextStartOpensOnTheBoard) {
    PlayTheTutorial();
    EXPECT_EQ(Count("Setting up board for first time player"), 1);
    ExpectInOrder({"[GameInitializer] Initial save deferred until the first board is laid out",
                   "First time board setup saved"});
    for (const char* line : {"Invalid board dimensions", "Save data validation failed",
                             "Another order is already completing", "Routine not started"})
        EXPECT_EQ(Count(line), 0) << line;
    EXPECT_GE(Count("Dialogue started: Opening"), 1) << "a new player meets the opening conversation";

    WriteFile("next.txt", "wait 4\ndump-scene " + Path("next.json") + "\nquit\n");
    ASSERT_EQ(Run("--now 2025-03-01T12:00:00 --script \"" + Path("next.txt") + "\""), 0) << LogTail();
    lumi::JsonValue next;
    std::string error;
    ASSERT_TRUE(lumi::Json::Parse(Read("next.json"), next, error)) << error;
    EXPECT_EQ(next["windows"], lumi::JsonValue::array({"MainWindow"}));
    EXPECT_EQ(Count("Dialogue started"), 0) << LogTail();
    EXPECT_EQ(Count("Board data loaded - skipping first time setup"), 1);
}

}  // namespace
