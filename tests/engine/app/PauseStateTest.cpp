/*
 * Checks how focus, minimising and a script's pause combine into one paused state, and in which
 * order components hear of it. A listener writes each message as a word into the fixture's
 * journal; comparing the whole journal catches repeated messages as well as missing ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/PauseState.h"
#include "engine/core/Scene.h"

namespace lumi {
namespace {

class Listener : public Component {
public:
    explicit Listener(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "pause" : "unpause"); }
    void OnApplicationFocus(bool focused) override { journal_.push_back(focused ? "focus" : "blur"); }

private:
    std::vector<std::string>& journal_;
};

class PauseStateTest : public ::testing::Test {
protected:
    // The body runs when all members are built, so the listener can take a reference to the
    // journal although that is declared last.
    PauseStateTest() { scene.CreateObject("Listener")->AddComponent<Listener>(journal); }
    Scene scene;
    PauseState state;
    std::vector<std::string> journal;
};

TEST_F(PauseStateTest, LeavingLosesFocusBeforePausingAndComingBackReversesIt) {
    state.SetFocused(scene, false);
    state.SetFocused(scene, true);
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "unpause", "focus"}));
}

TEST_F(PauseStateTest, StaysPausedWhileAnyReasonHolds) {
    state.SetMinimised(scene, true);
    state.SetFocused(scene, false);
    // Focus is still missing, so this brings no message: the pause ends with the last reason, not
    // the first.
    state.SetMinimised(scene, false);
    EXPECT_TRUE(state.Paused());
    state.SetFocused(scene, true);
    EXPECT_FALSE(state.Paused());
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "blur", "unpause", "focus"}));
}

TEST_F(PauseStateTest, ScriptPauseActsLikeGoingToTheBackground) {
    state.SetScriptPaused(scene, true);
    // The repeated request must leave no second pair in the journal.
    state.SetScriptPaused(scene, true);
    EXPECT_TRUE(state.Paused());
    EXPECT_FALSE(state.Focused());
    state.SetScriptPaused(scene, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "unpause", "focus"}));
}

}  // namespace
}  // namespace lumi
