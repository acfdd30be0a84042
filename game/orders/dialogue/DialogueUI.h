#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/SpriteResources.h"
#include "game/orders/dialogue/DialogueConversation.h"
#include "game/orders/rewards/RewardData.h"

namespace lumi {
class Button;
class Image;
class LocalizedString;
class Object;
class RtlText;
}  // namespace lumi

class DialogueWindow;

// The dialogue panel the dialogue manager drives: the speaker's localised name and breathing
// picture (its mood read from the picture's name), the typed line, and either the continue button
// or one button per answer (coloured by position, from choiceColor in turn), plus the skip-all
// button, shown while a conversation plays. Skip-all ends the conversation at once; from level 2
// it first pays skipReward as a claim pop from the button and ends when the pop has faded.
// Answer buttons go as soon as one is chosen. Every part is optional: a missing one is warned
// about at set-up and skipped.
class DialogueUI : public lumi::Component {
public:
    using ObjectTemplate = std::function<lumi::Object*(lumi::Object& parent)>;

    lumi::Ref<lumi::RtlText> speakerNameText;
    lumi::Ref<lumi::Image> speakerAvatarImage;
    lumi::Ref<lumi::RtlText> dialogueText;
    lumi::Ref<lumi::Button> continueButton;
    lumi::Ref<lumi::Object> choiceContainer;
    // An answer button: a button with a right-to-left text at or below it, and an image at or
    // below that text, which takes the answer's colour.
    ObjectTemplate choiceButtonPrefab;
    lumi::Ref<lumi::Button> skipAllButton;
    std::vector<lumi::Color> choiceColor;
    lumi::Ref<lumi::LocalizedString> _speakerNameLocalize;
    lumi::SpriteResource defaultAvatar;
    bool hideAvatarWhenEmpty = true;
    RewardData skipReward;

    // Binds the buttons, warns about missing parts and starts following the dialogue signals;
    // the window calls it once, when it has been built.
    void SetUp();
    void StopListening();

    // Empty texts, no answers, the default picture.
    void Initialize();
    void SetSpeakerInfo(const std::string& speakerName, const lumi::SpriteResource& speakerAvatar);
    void SetDialogueText(const std::string& text);
    void ShowChoices(const std::vector<DialogueChoice>& choices);
    void ClearChoices();
    void Cleanup() { ClearChoices(); }
    void ShowContinueButton();
    void HideContinueButton();
    void ShowSkipAllButton();
    void HideSkipAllButton();
    void OnSkipAllClicked();
    void EndConversationOnSkipAll();
    // Asks for the dialogue window to be hidden.
    void HideDialogue();
    bool IsVisible() const;
    void ValidateReferences() const;

    const std::vector<lumi::Ref<lumi::Button>>& CurrentChoiceButtons() const { return currentChoiceButtons; }

private:
    void OnDialogueStarted(const ConversationPtr& conversation);
    void OnDialogueEnded(const ConversationPtr& conversation);
    void OnDialogueNodeChanged(const DialogueNode& node, int nodeIndex);
    void OnDialogueChoiceSelected(const DialogueChoice& choice, int choiceIndex);
    void ShowPicture(const lumi::SpriteResource& picture);

    std::vector<lumi::Ref<lumi::Button>> currentChoiceButtons;
    lumi::Ref<DialogueWindow> parentWindow;
    bool listening = false;
};
