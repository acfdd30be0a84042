#include <gtest/gtest.h>

#include <string>

#include "engine/app/ScriptHost.h"
#include "engine/app/ScriptLine.h"
#include "engine/app/ScriptPlayer.h"
#include "game/board/grid/BoardScriptSteps.h"
#include "tests/game/support/BoardFixture.h"

namespace {

class NoHost : public lumi::ScriptHost {
public:
    void Screenshot(const std::string&) override {}
    void Quit() override {}
    void SetPaused(bool) override {}
};

class BoardScript : public board_test::BoardFixture {
protected:
    BoardScript() { BoardScriptSteps::Register(); }
    void Play(const char* text) {
        lumi::ScriptPlayer player(lumi::ParseScript(text));
        NoHost host;
        for (int frame = 0; frame < 600 && !player.Finished(); ++frame) {
            player.Tick(scene, host, board_test::kFrame);
            Step();
        }
        ASSERT_TRUE(player.Finished());
    }
};

TEST_F(BoardScript, DragsAndTapsCellsByGridPosition) {
    Spawn(a1, {0, 8});
    Spawn(a1, {3, 2});
    Spawn(a3, {6, 0});
    Play("drag-cell 0 8 3 2\nwait 0.6\ntap-cell 6 0");
    EXPECT_EQ(manager->GetItem({3, 2})->GetItemData(), &a2);
    EXPECT_TRUE(manager->IsPositionEmpty({0, 8}));
    EXPECT_EQ(manager->SelectedSlot(), manager->GetSlot({6, 0}));
}

TEST_F(BoardScript, ACellOffTheBoardIsSkippedWithAnError) {
    lumi::LogCapture capture;
    Play("tap-cell 7 0\ndrag-cell 0 0 1\ntap-cell 1.5 2");
    EXPECT_TRUE(capture.Contains(lumi::LogLevel::Error, "no board cell at (7, 0)"));
    EXPECT_TRUE(capture.Contains("drag-cell X1 Y1 X2 Y2 [FRAMES]"));
    EXPECT_TRUE(capture.Contains("tap-cell X Y"));
}

}  // namespace
