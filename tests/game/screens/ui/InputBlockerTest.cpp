/*
 * Checks that the input blocker keeps taps from a button until it is released, and that it can be
 * called with no scene alive. A recorder on the button writes the pointer events it receives into
 * a journal.
 */
#include "game/screens/ui/InputBlocker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestKit.h"

using lumi::LogCapture;
using lumi::LogLevel;

namespace {

TEST(InputBlockerTest, BlockedTapsReachNothingAndOneUnblockReleasesAnyNumberOfBlocks) {
    lumi::Scene scene;
    LogCapture log;
    std::vector<std::string> journal;
    lumi::Object* button =
        lumi::uitest::MakeImage(lumi::uitest::MakeCanvas(scene, "Canvas"), "Button", {100, 100, 200, 100});
    button->AddComponent<lumi::uitest::Recorder>(journal);

    InputBlocker::Block();
    InputBlocker::Block();
    // The point lies inside the button, which spans 100 to 300 across and 100 to 200 upward, so
    // only the block can keep the journal empty.
    lumi::uitest::Tap(scene, {150, 150});
    EXPECT_TRUE(journal.empty());

    // Blocks are not counted: two calls to Block are undone by this one.
    InputBlocker::Unblock();
    lumi::uitest::Tap(scene, {150, 150});
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Button.click"), journal.end());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[InputBlocker] Blocked"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[InputBlocker] Unblocked"));
}

TEST(InputBlockerTest, WithoutASceneItOnlyLogs) {
    LogCapture log;
    InputBlocker::Block();
    InputBlocker::Unblock();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[InputBlocker] Blocked", "[InputBlocker] Unblocked"}));
}

}  // namespace
