#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "game/orders/dialogue/DialogueConversation.h"

namespace lumi {
class Button;
}  // namespace lumi

class DialogueUI;
struct RewardData;

// Plays one conversation at a time in the dialogue panel: shows node after node, types each
// line out character by character (textSpeed seconds a character; a character is a code point
// with the marks and joiners that cling to it), then offers the continue button or the node's
// answers, follows the chosen index, and has the answer's rewards claimed as pops rising from
// its button. An index of -1 ends the conversation; an index beyond the nodes ends it too, with
// an error line. The dialogue signals (DialogueSignals.h) tell the panel and the rest of the game
// where it is.
//
// An answer counts once: only while its node's answers are offered, so a second press, or a
// press while the next line types, does nothing. A node's answer rewards are paid once per
// player, whichever answer is taken and however often the conversation is shown: the answers
// paid are kept in the save file (DialogueRewardsSaveSection). Ending clears the conversation before the
// end is announced and the window asked to hide, so whatever a listener starts then stays.
//
// A scene service; the dialogue window calls Initialize with its panel and the conversation.
class DialogueManager : public lumi::Singleton<DialogueManager> {
public:
    float textSpeed = 0.05f;
    // A continue press while a line types shows the whole line at once.
    bool skipTypingOnClick = true;

    // Takes the panel and starts the conversation; false when it cannot start.
    bool Initialize(DialogueUI* dialogueUI, ConversationPtr conversation);
    // Replaces whatever plays, without an end signal; false (with a warning) for none or no nodes.
    bool StartConversation(ConversationPtr conversation);
    void EndConversation();

    void OnContinueClicked();
    void OnChoiceSelected(int choiceIndex, lumi::Button* choiceButton);

    bool IsDialogueActive() const { return isDialogueActive; }
    bool IsTyping() const { return isTyping; }
    const DialogueNode* GetCurrentNode() const { return currentNode; }
    int GetCurrentNodeIndex() const { return currentNodeIndex; }
    const ConversationPtr& GetCurrentConversation() const { return currentConversation; }

    // The answers paid so far, by key ("Merge_Beginning/5"), in the order they were paid.
    const std::vector<std::string>& PaidAnswers() const { return paidAnswers; }
    void RestorePaidAnswers(std::vector<std::string> answers) { paidAnswers = std::move(answers); }

    // Loads the file past the cache and plays it.
    bool StartConversationFromJSON(const std::string& fileName);
    static ConversationPtr PreloadConversationFromJSON(const std::string& fileName);

    // The files the game opens first, preloaded when the manager starts.
    static const std::vector<std::string>& PreloadedFiles();

protected:
    void Awake() override { ClaimInstance(); }
    void Start() override;

private:
    void ShowCurrentNode();
    lumi::Routine TypeText(std::string text);
    void StopTyping();
    void ShowNodeOptions();
    // Goes on to the node at the index, or ends the conversation.
    void MoveTo(int nodeIndex);
    // The rewards the current node's answer pays now: none when this node has paid before.
    std::vector<std::shared_ptr<RewardData>> RewardsToPay(const DialogueChoice& choice);

    lumi::Ref<DialogueUI> _dialogueUI;
    ConversationPtr currentConversation;
    const DialogueNode* currentNode = nullptr;
    int currentNodeIndex = 0;
    bool isDialogueActive = false;
    bool isTyping = false;
    // The current node's answers are on offer and none has been chosen.
    bool offeringChoices = false;
    lumi::RoutineHandle typing;
    std::vector<std::string> paidAnswers;
};
