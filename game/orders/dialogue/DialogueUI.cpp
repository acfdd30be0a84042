/*
 * Shows what the dialogue manager reports and passes button presses back to it. SetUp binds the
 * buttons and subscribes to the manager's signals; StopListening ends the subscriptions. A plain
 * node brings up continue, while ShowChoices swaps it for answer buttons, each sending its index
 * to the manager; the signal for a chosen answer then clears them. Skip-all ends the conversation
 * either directly or from the callback of a reward claim.
 */
#include "game/orders/dialogue/DialogueUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RtlText.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/dialogue/AvatarBreathing.h"
#include "game/orders/dialogue/DialogueManager.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/orders/dialogue/DialogueWindow.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Log;
using lumi::Signals;

namespace {

// Accepts null, so callers can pass an optional part straight from its Ref.
void SetActive(lumi::Component* component, bool active) {
    if (component)
        component->GetObject().SetActive(active);
}

}  // namespace

void DialogueUI::SetUp() {
    // The search climbs the parents once, so the window component must already be in place when
    // SetUp runs.
    parentWindow = GetObject().GetComponentInParent<DialogueWindow>();
    if (lumi::Button* button = continueButton.Get()) {
        button->OnClick().AddListener([] {
            if (DialogueManager* manager = DialogueManager::Instance())
                manager->OnContinueClicked();
        });
    }
    if (lumi::Button* button = skipAllButton.Get()) {
        // The skip button may hang outside the panel, as it does in the window template, so its
        // listener tests a Ref at press time instead of relying on the panel still being there.
        lumi::Ref<DialogueUI> self(this);
        button->OnClick().AddListener([self] {
            if (self)
                self->OnSkipAllClicked();
        });
    }
    ValidateReferences();

    listening = true;
    // Each listener is registered under this, the key StopListening removes it by. The node and
    // answer handlers dereference what they receive, so those two signals must carry non-null
    // pointers.
    Signals::Get<DialogueStartedSignal>().AddListener(
        this, [this](const ConversationPtr& conversation) { OnDialogueStarted(conversation); });
    Signals::Get<DialogueEndedSignal>().AddListener(
        this, [this](const ConversationPtr& conversation) { OnDialogueEnded(conversation); });
    Signals::Get<DialogueNodeChangedSignal>().AddListener(
        this, [this](const DialogueNode* node, int index) { OnDialogueNodeChanged(*node, index); });
    Signals::Get<DialogueChoiceSelectedSignal>().AddListener(
        this, [this](const DialogueChoice* choice, int index) { OnDialogueChoiceSelected(*choice, index); });
}

// Removes the signal subscriptions only; the button listeners stay. The flag makes a second call,
// or one before SetUp, do nothing.
void DialogueUI::StopListening() {
    if (!listening)
        return;
    listening = false;
    Signals::Get<DialogueStartedSignal>().RemoveListener(this);
    Signals::Get<DialogueEndedSignal>().RemoveListener(this);
    Signals::Get<DialogueNodeChangedSignal>().RemoveListener(this);
    Signals::Get<DialogueChoiceSelectedSignal>().RemoveListener(this);
}

// Reports the parts without which text or answers are lost. It stops nothing, because the methods
// that use these parts test them again.
void DialogueUI::ValidateReferences() const {
    if (!speakerNameText)
        Log::Warning("DialogueUI: Speaker name text is not assigned!");
    if (!dialogueText)
        Log::Warning("DialogueUI: Dialogue text is not assigned!");
    if (!choiceContainer)
        Log::Warning("DialogueUI: Choice container is not assigned!");
    if (!choiceButtonPrefab)
        Log::Warning("DialogueUI: Choice button prefab is not assigned!");
}

void DialogueUI::Initialize() {
    ClearChoices();
    if (lumi::LocalizedString* localize = _speakerNameLocalize.Get())
        localize->SetKey("");
    if (lumi::RtlText* name = speakerNameText.Get())
        name->SetText("");
    SetDialogueText("");
    ShowPicture({});
}

// ---- The dialogue manager's signals

void DialogueUI::OnDialogueStarted(const ConversationPtr& conversation) {
    Log::Info("Dialogue started: " + conversation->conversationTitle);
    ShowSkipAllButton();
}

void DialogueUI::OnDialogueEnded(const ConversationPtr& conversation) {
    Log::Info("Dialogue ended: " + conversation->conversationTitle);
    HideSkipAllButton();
}

// A plain node offers continue from its start (a press while it types shows the whole line); a
// choice node's answers come once its line is typed.
void DialogueUI::OnDialogueNodeChanged(const DialogueNode& node, int nodeIndex) {
    Log::Info(lumi::Format("Node changed to: {0} - Index: {1}", node.speakerName, nodeIndex));
    // For a choice node nothing changes here: continue stays as the previous node left it until
    // ShowChoices hides it.
    if (!node.isChoiceNode) {
        ShowContinueButton();
        ClearChoices();
    }
}

void DialogueUI::OnDialogueChoiceSelected(const DialogueChoice& choice, int choiceIndex) {
    Log::Info(lumi::Format("Choice selected: {0} - Index: {1}", choice.choiceText, choiceIndex));
    ClearChoices();
}

// ---- What the manager shows

void DialogueUI::SetSpeakerInfo(const std::string& speakerName, const lumi::SpriteResource& speakerAvatar) {
    if (lumi::RtlText* name = speakerNameText.Get()) {
        if (lumi::LocalizedString* localize = _speakerNameLocalize.Get())
            localize->SetReference("Dialogue", speakerName);
        // Blanks the label directly for a node without a speaker, so the previous name cannot
        // remain whatever the localiser does with an empty key.
        if (speakerName.empty())
            name->SetText("");
    }
    if (!speakerAvatarImage)
        return;
    ShowPicture(speakerAvatar);
    // Tests the node's own picture, not the one shown: when the default stands in, the breathing
    // keeps its previous mood.
    if (speakerAvatar) {
        if (auto* breathing = speakerAvatarImage->GetObject().GetComponent<AvatarBreathing>())
            breathing->SetBreathingState(AvatarBreathing::MoodForPicture(speakerAvatar.name));
    }
}

// The picture, or the default one; with neither, hidden when hideAvatarWhenEmpty is set.
void DialogueUI::ShowPicture(const lumi::SpriteResource& picture) {
    lumi::Image* image = speakerAvatarImage.Get();
    if (!image)
        return;
    const lumi::SpriteResource& shown = picture ? picture : defaultAvatar;
    // Set even when there is no sprite, so the last speaker's picture does not linger on an image
    // that hideAvatarWhenEmpty leaves active.
    image->SetSprite(shown.sprite);
    SetActive(image, shown || !hideAvatarWhenEmpty);
}

void DialogueUI::SetDialogueText(const std::string& text) {
    if (lumi::RtlText* line = dialogueText.Get())
        line->SetText(text);
}

// Continue and any earlier answers are removed before the checks, so an empty list or a missing
// container or prefab leaves neither on screen.
void DialogueUI::ShowChoices(const std::vector<DialogueChoice>& choices) {
    HideContinueButton();
    ClearChoices();
    lumi::Object* container = choiceContainer.Get();
    if (choices.empty() || !container || !choiceButtonPrefab)
        return;
    for (size_t i = 0; i < choices.size(); ++i) {
        lumi::Object* copy = choiceButtonPrefab(*container);
        lumi::Button* button = copy ? copy->GetComponentInChildren<lumi::Button>(true) : nullptr;
        if (!button) {
            // A copy without a button could never be pressed, so it is dropped. The later answers
            // still send their own index in choices, not their place among the buttons made.
            lumi::Object::Destroy(copy);
            continue;
        }
        if (auto* text = button->GetObject().GetComponentInChildren<lumi::RtlText>(true)) {
            text->SetText(choices[i].choiceText);
            auto* image = text->GetObject().GetComponentInChildren<lumi::Image>(true);
            // Colours repeat by position: with 3 colours, the answer at index 4 takes 4 % 3 = 1,
            // the second colour. The check for an empty list also keeps the modulo from dividing
            // by zero.
            if (image && !choiceColor.empty())
                image->SetColor(choiceColor[i % choiceColor.size()]);
        }
        // The listener keeps the index and a Ref to the button, never a pointer into choices,
        // which need not outlive this call.
        lumi::Ref<lumi::Button> ref(button);
        button->OnClick().AddListener([index = static_cast<int>(i), ref] {
            if (DialogueManager* manager = DialogueManager::Instance())
                manager->OnChoiceSelected(index, ref.Get());
        });
        currentChoiceButtons.push_back(ref);
    }
}

void DialogueUI::ClearChoices() {
    // Listeners go before the objects, so a button that lingers until its destruction cannot send
    // an outdated index.
    for (const lumi::Ref<lumi::Button>& button : currentChoiceButtons) {
        if (button)
            button->OnClick().RemoveAllListeners();
    }
    currentChoiceButtons.clear();
    if (lumi::Object* container = choiceContainer.Get()) {
        // Clears everything under the container, not just the tracked buttons. Counting down keeps
        // the remaining indices valid whether Destroy detaches a child at once or later.
        for (int i = container->ChildCount() - 1; i >= 0; --i)
            lumi::Object::Destroy(container->Child(i));
    }
}

void DialogueUI::ShowContinueButton() {
    SetActive(continueButton.Get(), true);
}

void DialogueUI::HideContinueButton() {
    SetActive(continueButton.Get(), false);
}

void DialogueUI::ShowSkipAllButton() {
    SetActive(skipAllButton.Get(), true);
}

void DialogueUI::HideSkipAllButton() {
    SetActive(skipAllButton.Get(), false);
}

// ---- Skipping

void DialogueUI::OnSkipAllClicked() {
    // Both buttons go before the claim starts, so a second press cannot pay the reward twice and
    // continue cannot move the conversation on during the pop.
    HideSkipAllButton();
    HideContinueButton();
    if (PlayerProgress::Level() < 2) {
        EndConversationOnSkipAll();
        return;
    }
    // The claim gets its own copy with a source of its own, so skipReward stays unchanged as the
    // model for the next skip.
    auto reward = std::make_shared<RewardData>();
    reward->type = skipReward.type;
    reward->amount = skipReward.amount;
    reward->description = skipReward.description;
    reward->itemData = skipReward.itemData;
    reward->icon = skipReward.icon;
    reward->animatedPrefab = skipReward.animatedPrefab;
    reward->source = "Dialouge";

    lumi::Button* button = skipAllButton.Get();
    lumi::Canvas* canvas = button ? button->GetObject().GetComponentInParent<lumi::Canvas>() : nullptr;
    if (!canvas) {
        Log::Error("[DialogueManager] Main canvas not found!");
        return;
    }
    RewardManager* rewards = RewardManager::Instance();
    if (!rewards) {
        Log::Warning("[DialogueManager] No reward manager: the conversation is skipped without its reward");
        EndConversationOnSkipAll();
        return;
    }
    // The conversation that was skipped ends, not one a listener may have started meanwhile.
    DialogueManager* manager = DialogueManager::Instance();
    ConversationPtr skipped = manager ? manager->GetCurrentConversation() : nullptr;
    lumi::Ref<DialogueUI> self(this);
    // The callback looks the manager up again and tests the panel, since either may be gone when
    // the claim finishes. Comparing the pointers then tells whether the skipped conversation is
    // still the current one.
    rewards->ShowClaimRewards({reward}, button->GetObject(), &canvas->GetObject(), [self, skipped] {
        DialogueManager* manager = DialogueManager::Instance();
        if (self && manager && manager->GetCurrentConversation() == skipped)
            self->EndConversationOnSkipAll();
    });
}

// Continue, hidden by the skip, comes back before the end is announced: a listener may start
// another conversation from within EndConversation, and that one's first node must have the last
// word on the buttons.
void DialogueUI::EndConversationOnSkipAll() {
    ShowContinueButton();
    if (DialogueManager* manager = DialogueManager::Instance())
        manager->EndConversation();
}

void DialogueUI::HideDialogue() {
    Signals::Get<GameSignals::HideWindowSignal>().Dispatch(ScreenIds::DialogueWindow);
}

// Also false when SetUp found no window above the panel.
bool DialogueUI::IsVisible() const {
    const DialogueWindow* window = parentWindow.Get();
    return window && window->IsVisible();
}
