/*
 * Builds the home window and the vision board in one window frame and checks what taps, frames and
 * room changes do to them. Open reads everything a test has prepared, so rooms, save files and the
 * stored selection must be in place before it is called. Tests then tap by invoking OnClick, move
 * time on with Frames, and look at the controllers' own widgets. Requests for other windows are
 * caught from ShowWindowSignal and kept in a list, so a tap can be checked without the window it
 * asks for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Settings.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/decoration/home/HomeWindowController.h"
#include "game/decoration/home/HomeWindowTemplate.h"
#include "game/decoration/home/RoomProgressButton.h"
#include "game/decoration/home/VisionBoardRoomItem.h"
#include "game/decoration/home/VisionBoardTemplate.h"
#include "game/decoration/home/VisionBoardWindowController.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "game/decoration/view/RoomManager.h"
#include "game/notifications/NotificationEvents.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/screens/windows/ScreenIds.h"
#include "tests/game/decoration/RoomFixture.h"

namespace {

// The home and the vision board in a window frame, over rooms made in code.
class HomeWindowTest : public RoomFixture {
protected:
    // Sets up the services first, then registers both templates, opens the home and runs one step.
    // The manager is made here, so a room added after this call does not reach it.
    void Open() {
        MakeManager();
        audio = scene.CreateObject("Audio")->AddComponent<AudioManager>(
            std::vector<AudioManager::SoundEntry>{}, nullptr);
        targets = scene.CreateObject("Targets")->AddComponent<UITargetRegistry>();
        // Takes the place of the board's own coin counter: the home must replace it as the Coin
        // target while open and give it back on closing.
        boardCoin = scene.CreateObject("BoardCoin");
        targets->RegisterTarget("Coin", boardCoin);
        lumi::Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<lumi::Canvas>();
        lumi::WindowTemplates::Register(ScreenIds::HomeWindow, BuildHomeWindow);
        lumi::WindowTemplates::Register(ScreenIds::VisionBoardWindow, BuildVisionBoardWindow);
        frame = canvas->CreateChild("Frame")->AddComponent<lumi::WindowFrame>(
            lumi::WindowFrameSettings{{ScreenIds::HomeWindow, ScreenIds::VisionBoardWindow}});
        // Records each request but opens only the vision board, since the frame is set up with
        // just the home and the board.
        lumi::Signals::Get<GameSignals::ShowWindowSignal>().AddListener(this, [this](const std::string& id) {
            opened.push_back(id);
            if (id == ScreenIds::VisionBoardWindow)
                frame->Open(id);
        });
        frame->Open(ScreenIds::HomeWindow);
        home = frame->GetAs<HomeWindowController>(ScreenIds::HomeWindow);
        // A step of zero time lets the new components start without moving any animation on.
        scene.Step(0);
        progress = home->GetObject().GetComponentInChildren<RoomProgressButton>();
    }
    // Steps of 0.02 s are fine enough to see the settings toggles start one after another. The
    // 0.001 margin keeps rounding in the sum from adding a frame: 0.04 gives exactly two steps.
    void Frames(float seconds) {
        for (float done = 0; done < seconds - 0.001f; done += 0.02f)
            scene.Step(0.02f);
    }
    // Listed in the order the fan opens: sound effects, music, vibration. Only the x scale is
    // read.
    std::vector<float> ToggleScales() const {
        return {home->_muteSFXButton->Rect().LocalScale().x, home->_muteMusicButton->Rect().LocalScale().x,
                home->_muteVibrationButton->Rect().LocalScale().x};
    }
    VisionBoardWindowController* Board() const {
        return frame->GetAs<VisionBoardWindowController>(ScreenIds::VisionBoardWindow);
    }

    // Open fills in these pointers and they are null before it. The objects are made through the
    // scene, and the fixture does not delete them.
    AudioManager* audio = nullptr;
    UITargetRegistry* targets = nullptr;
    lumi::Object* boardCoin = nullptr;
    lumi::WindowFrame* frame = nullptr;
    HomeWindowController* home = nullptr;
    RoomProgressButton* progress = nullptr;
    // Window ids asked for through the signal, in order. The home is opened on the frame directly
    // and so does not appear here.
    std::vector<std::string> opened;
};

TEST_F(HomeWindowTest, EachWindowButtonAsksForItsWindow) {
    AddRoom("Room01", 1, {{"a"}});
    Open();
    const std::vector<std::pair<lumi::Button*, std::string>> buttons = {
        {home->_dailyRewardButton.Get(), "DailyRewardWindow"},
        {home->_relationshipGiftButton.Get(), "RelationshipGiftWindow"},
        {home->_seasonPassButton.Get(), "SeasonPassWindow"},
        {home->_shopButton.Get(), "ShopWindow"},
        {home->_WordGameButton.Get(), "WordGuessingWindow"},
        {home->_dailyADRewardButton.Get(), "DailyAdRewardWindow"},
    };
    for (const auto& [button, id] : buttons) {
        // Cleared for each button, so the comparison also fails if a tap asks for two windows.
        opened.clear();
        button->OnClick().Invoke();
        EXPECT_EQ(opened, std::vector<std::string>{id});
    }
    // This button asks for no window; it closes the home, and the result is visible without a
    // step.
    home->_backToBoard->OnClick().Invoke();
    EXPECT_FALSE(frame->IsOpen(ScreenIds::HomeWindow));
}

TEST_F(HomeWindowTest, TheEventButtonsShowTheirRedDotsWhileSomethingWaits) {
    AddRoom("Room01", 1, {{"a"}});
    Open();
    const std::vector<std::pair<lumi::Button*, std::string>> badged = {
        {home->_dailyRewardButton.Get(), "daily_rewards"},
        {home->_seasonPassButton.Get(), "season_pass"},
    };
    for (const auto& [button, id] : badged) {
        // Found by its object name, so the template must keep a child called RedDot under each of
        // these buttons.
        lumi::Object* dot = button->GetObject().Find("RedDot");
        ASSERT_NE(dot, nullptr) << id;
        EXPECT_FALSE(dot->ActiveSelf()) << id;
        // The dot is checked straight after each change with no frame between, so it has to follow
        // the notification event itself and not wait for an update.
        NotificationEvents::SetNotificationState(id, true);
        EXPECT_TRUE(dot->ActiveSelf()) << id;
        NotificationEvents::SetNotificationState(id, false);
        EXPECT_FALSE(dot->ActiveSelf()) << id;
    }
}

TEST_F(HomeWindowTest, TheSettingsFanOpensInOrderAndClosesInReverse) {
    AddRoom("Room01", 1, {{"a"}});
    Open();
    EXPECT_EQ(ToggleScales(), (std::vector<float>{0, 0, 0}));
    home->_settingButton->OnClick().Invoke();
    // After two frames (0.04 s) only the first toggle has begun. Four more bring the time to 0.12
    // s, when the second is moving and the third has yet to start.
    Frames(0.04f);
    EXPECT_GT(ToggleScales()[0], 0);
    EXPECT_EQ(ToggleScales()[1], 0);
    Frames(0.08f);
    EXPECT_GT(ToggleScales()[1], 0);
    EXPECT_EQ(ToggleScales()[2], 0);
    Frames(0.5f);
    EXPECT_EQ(ToggleScales(), (std::vector<float>{1, 1, 1}));

    home->_settingButton->OnClick().Invoke();
    Frames(0.04f);
    // Tested as not equal to 1, not as less than 1, so a closing ease that first swells past full
    // size passes too.
    EXPECT_NE(ToggleScales()[2], 1) << "the vibration toggle moves first";
    EXPECT_EQ(ToggleScales()[0], 1);
    Frames(0.5f);
    EXPECT_EQ(ToggleScales(), (std::vector<float>{0, 0, 0}));
}

TEST_F(HomeWindowTest, ClosingTheFanMidOpeningCancelsEveryToggleTween) {
    AddRoom("Room01", 1, {{"a"}});
    Open();
    home->_settingButton->OnClick().Invoke();
    // One frame in, the music and vibration toggles are still waiting for their delayed start.
    // Closing has to cancel those waiting tweens as well as the running one.
    Frames(0.02f);
    home->_settingButton->OnClick().Invoke();
    // In the test above the whole opening is done within 0.62 s, so an opening left alive would
    // have finished by now and show a scale of 1.
    Frames(0.8f);
    EXPECT_EQ(ToggleScales(), (std::vector<float>{0, 0, 0}))
        << "the vibration toggle's delayed opening must not win";
}

TEST_F(HomeWindowTest, TogglesFlipTheSettingsAndTheirOffMarks) {
    AddRoom("Room01", 1, {{"a"}});
    Open();
    // The starting values are read and not assumed, so the test holds whichever way the settings
    // begin.
    const bool sfx = audio->IsSFXMuted(), music = audio->IsMusicMuted(),
               vibration = audio->IsVibrationEnabled();
    home->_muteSFXButton->OnClick().Invoke();
    home->_muteMusicButton->OnClick().Invoke();
    home->_muteVibrationButton->OnClick().Invoke();
    EXPECT_NE(audio->IsSFXMuted(), sfx);
    EXPECT_NE(audio->IsMusicMuted(), music);
    EXPECT_NE(audio->IsVibrationEnabled(), vibration);
    EXPECT_EQ(home->_muteSFXIcon->ActiveSelf(), audio->IsSFXMuted());
    EXPECT_EQ(home->_muteMusicIcon->ActiveSelf(), audio->IsMusicMuted());
    // Vibration is kept as enabled where the other two are kept as muted, hence the negation: each
    // icon is shown when its feature is off.
    EXPECT_EQ(home->_muteVibrationIcon->ActiveSelf(), !audio->IsVibrationEnabled());
}

TEST_F(HomeWindowTest, CoinsFlyFromTheHomesCounterWhileItIsOpen) {
    AddRoom("Room01", 1, {{"a"}});
    Open();
    EXPECT_EQ(targets->GetTarget("Coin"), home->_coinIcon.Get());
    home->RequestClose();
    scene.Step(0);
    // Closing must bring back the target registered earlier, not leave the name without one.
    EXPECT_EQ(targets->GetTarget("Coin"), boardCoin);
}

TEST_F(HomeWindowTest, TheHomeShowsTheSelectedRoom) {
    AddRoom("Room01", 1, {{"a"}});
    AddRoom("Kitchen", 1, {{"k"}});
    // Both rooms start unlocked at level 1 and Room01 is added first, so landing on Kitchen shows
    // that the stored choice was used.
    lumi::Settings::SetString("SelectedRoomId", "Kitchen");
    Open();
    EXPECT_EQ(home->_roomManager->CurrentRoomId(), "Kitchen");
}

// One row of the table: the rooms' state before the home opens, then the mode, the tap's result
// and the caption expected from it.
struct ProgressCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    int currentBought;  // of the current room's three decorations (-1: the room has none)
    int nextBought;     // of the next room's two (-1: there is no next room)
    // Has no effect when there is no next room, as no file is written for one then.
    bool nextUnlocked;
    const char* mode;      // "progress", "next" or "complete"
    const char* tapOpens;  // "VisionBoardWindow", or "" when the tap moves on to the next room
    const char* caption;   // the next-room prompt's, in the "next" mode
};

class ProgressButtonTest : public HomeWindowTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressButtonTest, ShowsItsModeAndTheTapDoesWhatItOffers) {
    const ProgressCase& c = GetParam();
    if (c.currentBought < 0)
        AddRoom("Room01", 1);
    else
        AddRoom("Room01", 1, {{"a"}, {"b"}, {"c"}});
    if (c.nextBought >= 0)
        AddRoom("Kitchen", 4, {{"k1"}, {"k2"}});
    // For 3 bought the text grows to ["a","b","c" and its closing bracket comes with the file's
    // last brace below. With -1 the loop does not run and the list stays empty.
    std::string bought = "[";
    for (int i = 0; i < c.currentBought; ++i)
        bought += std::string(i ? "," : "") + "\"" + std::string(1, static_cast<char>('a' + i)) + "\"";
    WriteFile(RoomFiles::FileOf("Room01"),
              R"({"isUnlocked": true, "purchasedDecorationIds": )" + bought + "]}");
    // Only a count of 2 writes purchases for the next room; other counts from 0 up give an empty
    // list. A new row with 1 would need this expression changed.
    if (c.nextBought >= 0)
        WriteFile(RoomFiles::FileOf("Kitchen"), std::string(R"({"isUnlocked": )") +
                                                    (c.nextUnlocked ? "true" : "false") +
                                                    R"(, "purchasedDecorationIds": )" +
                                                    (c.nextBought == 2 ? R"(["k1", "k2"])" : "[]") + "}");
    Open();

    // Mode is worked out from the two prompts, with progress meaning that neither is active. The
    // next-room prompt is looked at first, so it decides if both are shown.
    const std::string mode = progress->_nextRoomPrompt->ActiveSelf()      ? "next"
                             : progress->_allCompletePrompt->ActiveSelf() ? "complete"
                                                                          : "progress";
    EXPECT_EQ(mode, c.mode);
    if (mode == "next")
        EXPECT_EQ(progress->_nextRoomCaption->GetText(), c.caption);
    progress->_roomButton->OnClick().Invoke();
    // The outcome is read after 0.7 s of frames, which leaves time for a change of room to play
    // out.
    Frames(0.7f);
    if (std::string(c.tapOpens).empty()) {
        // Moving on asks for no window. The stored selection and the room shown must both change,
        // since either could move without the other.
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), "Kitchen");
        EXPECT_EQ(home->_roomManager->CurrentRoomId(), "Kitchen");
    } else {
        EXPECT_EQ(opened, std::vector<std::string>{c.tapOpens});
        EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), "Room01");
    }
}

// Together the rows fix the choice. A current room that is unfinished, or has nothing to buy,
// shows progress. A finished one shows complete when there is no next room or that room is
// finished too (3 of 3 and 2 of 2), and otherwise the prompt for the next room. The level 4 in the
// locked caption is the one Kitchen is added with.
INSTANTIATE_TEST_SUITE_P(
    Modes, ProgressButtonTest,
    ::testing::Values(ProgressCase{"Partly", 1, 0, true, "progress", "VisionBoardWindow", ""},
                      ProgressCase{"NoDecorations", -1, 0, true, "progress", "VisionBoardWindow", ""},
                      ProgressCase{"LastRoomComplete", 3, -1, false, "complete", "VisionBoardWindow", ""},
                      ProgressCase{"NextComplete", 3, 2, true, "complete", "VisionBoardWindow", ""},
                      ProgressCase{"NextOpen", 3, 0, true, "next", "", "اتاق کامل شد! برو به اتاق بعدی:"},
                      // It does not promise a room it cannot open: it names the level that does.
                      ProgressCase{"NextLocked", 3, 0, false, "next", "VisionBoardWindow",
                                   "اتاق کامل شد! در سطح 4 باز می‌شود:"}),
    [](const auto& info) { return info.param.name; });

// The level that opens the next room, reached while the home shows the prompt, turns it into
// the offer to move on.
TEST_F(HomeWindowTest, TheNextRoomOpeningTurnsTheLockedPromptIntoTheOfferToMoveOn) {
    AddRoom("Room01", 1, {{"a"}});
    AddRoom("Kitchen", 4, {{"k1"}});
    WriteFile(RoomFiles::FileOf("Room01"), R"({"isUnlocked": true, "purchasedDecorationIds": ["a"]})");
    Open();
    ASSERT_EQ(progress->_nextRoomCaption->GetText(), "اتاق کامل شد! در سطح 4 باز می‌شود:");
    // The caption is compared with no step after the unlock, so the button must react to the room
    // opening while it is on show, not only when the window opens.
    manager->UnlockRoom("Kitchen");
    EXPECT_EQ(progress->_nextRoomCaption->GetText(), "اتاق کامل شد! برو به اتاق بعدی:");
}

TEST_F(HomeWindowTest, ProgressReadsBoughtOfTotalWithTheBarAtTheShare) {
    AddRoom("Room01", 1, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {"h"}, {"i"}, {"j"}});
    WriteFile(RoomFiles::FileOf("Room01"),
              R"({"isUnlocked": true, "purchasedDecorationIds": ["a", "b", "c"]})");
    Open();
    // Three of the ten decorations are bought, so the bar stands at 3 / 10 = 0.3.
    EXPECT_EQ(progress->_progressText->GetText(), "3/10");
    EXPECT_FLOAT_EQ(progress->_progressFill->Value(), 0.3f);
}

TEST_F(HomeWindowTest, TheVisionBoardListsRoomsByLevelAndOnlyUnlockedOnesCanBeChosen) {
    // Room01 and Attic share level 5, so Garden (1) comes first and the other two keep the order
    // they were added in. Room01 starts unlocked by default, while Attic is locked through its
    // file.
    AddRoom("Room01", 5, {{"a"}});
    AddRoom("Garden", 1, {{"g"}});
    AddRoom("Attic", 5, {{"t"}});
    WriteFile(RoomFiles::FileOf("Attic"), R"({"isUnlocked": false})");
    Open();
    frame->Open(ScreenIds::VisionBoardWindow);
    VisionBoardWindowController* board = Board();

    std::vector<std::string> order, children;
    for (const auto& item : board->_roomItems)
        order.push_back(item->RoomId());
    // Children of the list include the separators: three cards and two separators make five, so an
    // index into _roomItems is not a child index.
    for (int i = 0; i < board->_roomListContent->ChildCount(); ++i)
        children.push_back(board->_roomListContent->Child(i)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Garden", "Room01", "Attic"}));
    EXPECT_EQ(children,
              (std::vector<std::string>{"RoomCard", "Separator_0", "RoomCard", "Separator_1", "RoomCard"}));

    VisionBoardRoomItem* attic = board->_roomItems[2].Get();
    EXPECT_TRUE(attic->_lockedOverlay->ActiveSelf());
    EXPECT_FALSE(attic->_selectButton->Interactable());
    EXPECT_EQ(attic->_unlockLevelText->GetText(), "از سطح 5 باز می‌شود");
    // Calling the handler directly goes round the disabled button, so the item itself has to
    // refuse a locked room.
    attic->OnSelectButtonClicked();
    EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), "Room01");
    EXPECT_TRUE(board->_roomItems[1]->_selectedIndicator->ActiveSelf());

    // One choice must store the selection, switch the home's room and move the mark between cards,
    // all without a step, and leave the board open.
    board->_roomItems[0]->OnSelectButtonClicked();
    EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), "Garden");
    EXPECT_EQ(home->_roomManager->CurrentRoomId(), "Garden");
    EXPECT_TRUE(board->_roomItems[0]->_selectedIndicator->ActiveSelf());
    EXPECT_FALSE(board->_roomItems[1]->_selectedIndicator->ActiveSelf());
    EXPECT_TRUE(frame->IsOpen(ScreenIds::VisionBoardWindow));

    // Opened again, the list is rebuilt from scratch.
    frame->Close(ScreenIds::VisionBoardWindow);
    // The board pointer taken before closing is used again below, so the frame has to keep the
    // same controller when the window reopens.
    frame->Open(ScreenIds::VisionBoardWindow);
    scene.Step(0);
    // Three cards and two separators again; a list added to the old one would hold ten children.
    // The step before it gives removed objects the chance to go before the count.
    EXPECT_EQ(board->_roomListContent->ChildCount(), 5);
}

}  // namespace
