/*
 * Gives dialogue tests short builders for conversations and a fixture that assembles the dialogue
 * parts in a scene. Open sends a conversation through the same signal the game uses; tests then
 * advance frames with Step, press buttons with Tap and read the outcome from the panel, the
 * manager and the recorded audio calls. Signals, player progress and audio are global, so the
 * fixture resets them both before and after each test. The window template has to be registered
 * before the UIController that names it is created.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/window/WindowFrameSettings.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/dialogue/DialogueManager.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/orders/dialogue/DialogueUI.h"
#include "game/orders/dialogue/DialogueWindow.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "game/orders/dialogue/DialogueWindowTemplate.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/screens/windows/UIController.h"
#include "tests/support/TempDataFolder.h"

namespace dialogue_test {

constexpr float kFrame = 1 / 60.f;

// With the default next of -1 the line ends the conversation.
inline DialogueNode Said(const std::string& text, int next = -1, const std::string& speaker = "Grandma") {
    DialogueNode node;
    node.speakerName = speaker;
    node.dialogueText = text;
    node.nextNodeIndex = next;
    return node;
}

// With coins at 0 or below the answer has an empty reward list, not a reward of zero.
inline DialogueChoice Answer(const std::string& text, int next, int coins = 0) {
    DialogueChoice choice;
    choice.choiceText = text;
    choice.nextNodeIndex = next;
    if (coins > 0)
        choice.choiceRewards.push_back({static_cast<int>(RewardData::RewardType::Coins), coins, "", ""});
    return choice;
}

// The node's own nextNodeIndex stays at -1 from Said; the answers say where to go.
inline DialogueNode Asked(const std::string& text, std::vector<DialogueChoice> choices) {
    DialogueNode node = Said(text);
    node.isChoiceNode = true;
    node.choices = std::move(choices);
    return node;
}

inline ConversationPtr Talk(std::vector<DialogueNode> nodes, const std::string& id = "talk") {
    auto conversation = std::make_shared<DialogueConversation>();
    conversation->conversationID = id;
    conversation->conversationTitle = "Title " + id;
    conversation->dialogueNodes = std::move(nodes);
    return conversation;
}

// The dialogue as the game builds it, on a 720 x 1280 screen: the window controller with the
// dialogue window, the dialogue manager, the reward manager and an audio service whose clicks
// are counted, in a fresh data folder. The player is at level 1.
class DialogueFixture : public ::testing::Test {
protected:
    DialogueFixture() {
        // Comes first so that listeners left by an earlier test are gone before this scene adds
        // its own.
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
        auto owned = std::make_unique<lumi::NullAudioBackend>();
        // The pointer is taken before ownership moves to Audio, and may be used until Shutdown in
        // the destructor.
        backend = owned.get();
        lumi::Audio::Init(std::move(owned));
        scene.SetScreenSize({720, 1280});
        // The entry holds the address of `click`, which is declared before `scene` and so outlives
        // the AudioManager in it.
        scene.CreateObject("Audio")->AddComponent<AudioManager>(
            std::vector<AudioManager::SoundEntry>{{AudioID::ButtonClick, &click, 1.0f}}, nullptr);
        lumi::WindowTemplates::Register(ScreenIds::DialogueWindow, DialogueWindowTemplate::Build);
        canvas = scene.CreateObject("Canvas");
        canvas->Rect().Stretch();
        canvas->AddComponent<lumi::Canvas>();
        ui =
            scene.CreateObject("UIController")
                ->AddComponent<UIController>(lumi::WindowFrameSettings{{ScreenIds::DialogueWindow}}, *canvas);
        BuildRewardManager(scene);
        manager = scene.CreateObject("DialogueManager")->AddComponent<DialogueManager>();
        window = ui->Frame()->GetAs<DialogueWindow>(ScreenIds::DialogueWindow);
        panel = window->GetDialogueUI();
        // One frame runs before the test body, so tests start from a scene that has already been
        // stepped.
        Step();
    }
    // Members are destroyed after this body, so the signals are cleared and audio is shut down
    // while the scene still exists.
    ~DialogueFixture() override {
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
        lumi::Audio::Shutdown();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            scene.Step(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame: 0.5 seconds is 30 frames, even if the division comes
    // out as 29.99.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    void Open(ConversationPtr conversation) {
        lumi::Signals::Get<GameSignals::OpenDialogueWindowSignal>().Dispatch(
            std::make_shared<DialogueWindowProps>(std::move(conversation)));
    }
    bool IsOpen() const { return ui->Frame()->IsOpen(ScreenIds::DialogueWindow); }

    std::string Line() const { return panel->dialogueText->GetText(); }
    // An unset reference counts as not shown, and so does a button whose parent is inactive.
    static bool Shown(const lumi::Ref<lumi::Button>& button) {
        return button && button->GetObject().ActiveInHierarchy();
    }
    // Counts one-shot playbacks of any clip since the fixture was built, so tests that need one
    // tap's clicks must compare before and after.
    int Clicks() const {
        int clicks = 0;
        for (const lumi::AudioCall& call : backend->Calls())
            clicks += call.kind == lumi::AudioCallKind::PlayOneShot;
        return clicks;
    }
    // A tap on the middle of the button, pressed and released in one frame.
    void Tap(const lumi::Ref<lumi::Button>& button, int times = 1) {
        // The position is worked out once and no frame runs between repeats, so all taps land on
        // the same point even if the first one changes the layout.
        const lumi::Vec2 at = button->Rect().TransformPoint(button->Rect().GetRect().Center());
        lumi::EventSystem& events = scene.System<lumi::EventSystem>();
        for (int i = 0; i < times; ++i) {
            events.PointerDown(at);
            events.PointerUp(at);
        }
        Step();
    }
    // Types the current line out to its end.
    void FinishTyping() {
        // The limit of 2000 frames, about 33 seconds, keeps a line that never finishes from
        // hanging the test; the caller must check IsTyping if that matters.
        for (int i = 0; i < 2000 && manager->IsTyping(); ++i)
            Step();
    }

    // Declared first, so the fresh folder exists before the constructor resets the progress and is
    // removed after all other members.
    lumi::test::TempDataFolder data;
    const lumi::AudioClip click{"click", 1, std::vector<float>(441)};
    lumi::NullAudioBackend* backend = nullptr;
    lumi::Scene scene;
    lumi::Object* canvas = nullptr;
    UIController* ui = nullptr;
    DialogueManager* manager = nullptr;
    DialogueWindow* window = nullptr;
    DialogueUI* panel = nullptr;
};

}  // namespace dialogue_test
