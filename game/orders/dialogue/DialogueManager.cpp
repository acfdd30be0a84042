/*
 * Plays one conversation at a time, node by node. Each node types its text in a routine and then
 * puts its answers or the continue button on the window; a click or an answer goes through MoveTo,
 * which shows the next node or ends the conversation. currentNode points into currentConversation,
 * so it is valid only while that is held. offeringChoices decides which of the two inputs may move
 * on once the text is typed.
 */
#include "game/orders/dialogue/DialogueManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/board/audio/AudioManager.h"
#include "game/orders/dialogue/DialogueCache.h"
#include "game/orders/dialogue/DialogueJSONLoader.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/orders/dialogue/DialogueUI.h"
#include "game/orders/rewards/RewardManager.h"

using lumi::Log;
using lumi::Signals;

namespace {

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
}

// Where each typed character ends in the text: a code point with what clings to it.
std::vector<size_t> CharacterEnds(const std::string& text) {
    // Each entry is the byte offset just after a character, so a cut there does not split a UTF-8
    // sequence: "éa", with é as one two-byte code point, gives 2 and 3.
    std::vector<size_t> ends;
    std::string typed;
    for (char32_t cp : lumi::unicode::Decode(text)) {
        // A clinging code point moves the last end instead of adding one, so a letter and its mark
        // appear in one step. At the very start it has nothing to cling to and counts as a
        // character.
        if (!ends.empty() && lumi::unicode::ClingsToPrevious(cp)) {
            lumi::unicode::AppendUtf8(typed, cp);
            ends.back() = typed.size();
            continue;
        }
        lumi::unicode::AppendUtf8(typed, cp);
        ends.push_back(typed.size());
    }
    return ends;
}

}  // namespace

const std::vector<std::string>& DialogueManager::PreloadedFiles() {
    static const std::vector<std::string> files = {"Merge_Beginning", "LivingRoom_Build"};
    return files;
}

void DialogueManager::Start() {
    DialogueCache::PreloadConversations(PreloadedFiles());
}

bool DialogueManager::Initialize(DialogueUI* dialogueUI, ConversationPtr conversation) {
    // The window must be set before the start, because the first node writes its speaker into it.
    _dialogueUI = dialogueUI;
    return StartConversation(std::move(conversation));
}

bool DialogueManager::StartConversation(ConversationPtr conversation) {
    if (!conversation || conversation->GetNodeCount() == 0) {
        Log::Warning("Cannot start conversation: null or empty conversation");
        return false;
    }
    // The old routine must go first: on finishing it calls ShowNodeOptions, which would offer the
    // new node's options too early.
    StopTyping();
    currentConversation = std::move(conversation);
    currentNodeIndex = 0;
    isDialogueActive = true;
    Signals::Get<DialogueStartedSignal>().Dispatch(currentConversation);
    ShowCurrentNode();
    return true;
}

void DialogueManager::ShowCurrentNode() {
    offeringChoices = false;
    currentNode = currentConversation->GetNode(currentNodeIndex);
    if (!currentNode) {
        EndConversation();
        return;
    }
    Signals::Get<DialogueNodeChangedSignal>().Dispatch(currentNode, currentNodeIndex);
    if (DialogueUI* ui = _dialogueUI.Get())
        ui->SetSpeakerInfo(currentNode->speakerName, currentNode->speakerAvatar);
    StopTyping();
    typing = StartRoutine(TypeText(currentNode->dialogueText));
}

// The first k characters for k = 0 up to the whole line, each shown for textSpeed seconds;
// then the options.
lumi::Routine DialogueManager::TypeText(std::string text) {
    isTyping = true;
    std::vector<size_t> ends = CharacterEnds(text);
    // The leading 0 gives an empty first step, which clears the previous line. Three characters at
    // a textSpeed of 0.05 make four steps, about 0.2 seconds before the options appear.
    ends.insert(ends.begin(), 0);
    for (size_t end : ends) {
        if (DialogueUI* ui = _dialogueUI.Get())
            ui->SetDialogueText(text.substr(0, end));
        co_await lumi::WaitForSeconds(textSpeed);
    }
    // The handle is dropped before the options are shown, since the routine is about to finish by
    // itself and StopTyping has nothing left to stop.
    typing = {};
    isTyping = false;
    ShowNodeOptions();
}

void DialogueManager::StopTyping() {
    if (typing)
        StopRoutine(typing);
    typing = {};
    isTyping = false;
}

void DialogueManager::ShowNodeOptions() {
    DialogueUI* ui = _dialogueUI.Get();
    // A choice node without choices gets the continue button, as otherwise no input could lead out
    // of it.
    if (currentNode->isChoiceNode && !currentNode->choices.empty()) {
        offeringChoices = true;
        if (ui)
            ui->ShowChoices(currentNode->choices);
    } else if (ui) {
        ui->ShowContinueButton();
    }
}

void DialogueManager::OnContinueClicked() {
    // A click during typing only completes the line and shows the options; it takes another click
    // to move on.
    if (isTyping && skipTypingOnClick) {
        StopTyping();
        if (DialogueUI* ui = _dialogueUI.Get())
            ui->SetDialogueText(currentNode->dialogueText);
        ShowNodeOptions();
        return;
    }
    // While answers are offered only an answer goes on.
    if (!isDialogueActive || !currentNode || offeringChoices)
        return;
    PlayClick();
    MoveTo(currentNode->nextNodeIndex);
}

void DialogueManager::OnChoiceSelected(int choiceIndex, lumi::Button* choiceButton) {
    PlayClick();
    if (!isDialogueActive || !currentNode || !offeringChoices || choiceIndex < 0 ||
        !currentNode->isChoiceNode || choiceIndex >= static_cast<int>(currentNode->choices.size()))
        return;
    // Without a canvas the pops have nowhere to rise: the answers stay on offer.
    lumi::Canvas* canvas =
        choiceButton ? choiceButton->GetObject().GetComponentInParent<lumi::Canvas>() : nullptr;
    if (!canvas) {
        Log::Error("[DialogueManager] Main canvas not found!");
        return;
    }
    // Cleared as soon as an answer is accepted, so another press before the next options appear
    // neither pays nor moves on.
    offeringChoices = false;
    const DialogueChoice& choice = currentNode->choices[static_cast<size_t>(choiceIndex)];
    Signals::Get<DialogueChoiceSelectedSignal>().Dispatch(&choice, choiceIndex);

    std::vector<std::shared_ptr<RewardData>> rewards = RewardsToPay(choice);
    // Paid at once, with the answer recorded; the pops go on rising while the conversation moves on.
    if (RewardManager* rewardManager = RewardManager::Instance())
        rewardManager->ShowClaimRewards(std::move(rewards), choiceButton->GetObject(), &canvas->GetObject(),
                                        [] { Log::Info("reward calime for dialoge "); });
    MoveTo(choice.nextNodeIndex);
}

std::vector<std::shared_ptr<RewardData>> DialogueManager::RewardsToPay(const DialogueChoice& choice) {
    std::vector<std::shared_ptr<RewardData>> rewards;
    if (choice.choiceRewards.empty())
        return rewards;
    // The key names the node, not the answer: node 2 of "intro" gives "intro/2", so once one
    // rewarded answer there has paid, the others pay nothing either. It reads currentNodeIndex, so
    // this must run before MoveTo.
    const std::string key = currentConversation->conversationID + "/" + std::to_string(currentNodeIndex);
    if (std::find(paidAnswers.begin(), paidAnswers.end(), key) != paidAnswers.end()) {
        Log::Info("[DialogueManager] The answers of " + key + " have paid their rewards before; not again");
        return rewards;
    }
    for (const auto& saved : choice.choiceRewards)
        rewards.push_back(saved.ToRewardData());
    paidAnswers.push_back(key);
    Signals::Get<DialogueAnswerRewardPaidSignal>().Dispatch(key);
    return rewards;
}

void DialogueManager::MoveTo(int nodeIndex) {
    // With four nodes, 3 shows the last one, 4 is logged and ends the conversation, and -1 ends it
    // without an error.
    if (nodeIndex >= currentConversation->GetNodeCount()) {
        Log::Error(lumi::Format("[DialogueManager] Node {0} of '{1}' points nowhere; the conversation ends",
                                nodeIndex, currentConversation->conversationTitle));
        nodeIndex = -1;
    }
    if (nodeIndex < 0) {
        EndConversation();
        return;
    }
    currentNodeIndex = nodeIndex;
    ShowCurrentNode();
}

void DialogueManager::EndConversation() {
    if (!isDialogueActive)
        return;
    StopTyping();
    // The local pointer keeps the conversation alive for the listeners, while the manager's own
    // state is already cleared, so a listener that asks finds no dialogue active.
    const ConversationPtr ended = std::move(currentConversation);
    isDialogueActive = false;
    offeringChoices = false;
    currentConversation = nullptr;
    currentNode = nullptr;
    currentNodeIndex = -1;
    Signals::Get<DialogueEndedSignal>().Dispatch(ended);
    if (DialogueUI* ui = _dialogueUI.Get())
        ui->HideDialogue();
}

bool DialogueManager::StartConversationFromJSON(const std::string& fileName) {
    // The file is read afresh on each call, without asking DialogueCache.
    ConversationPtr conversation = DialogueJSONLoader::LoadFromResources(fileName);
    return conversation && StartConversation(std::move(conversation));
}

// Starts nothing and keeps nothing here: the caller holds the conversation, or null when loading
// failed.
ConversationPtr DialogueManager::PreloadConversationFromJSON(const std::string& fileName) {
    return DialogueJSONLoader::LoadFromResources(fileName);
}
