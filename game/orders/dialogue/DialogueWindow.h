#pragma once

#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"

class DialogueUI;

// The window "DialogueWindow", opened with a DialogueWindowProps. Each opening clears its panel,
// has the dialogue manager play the conversation and switches touches on again; a conversation
// that cannot play (none, or no nodes) closes the window right after it opened. Each hiding ends
// a conversation still playing, clears the answers and sends DialogueCompletedSignal with the
// conversation's id, after an ending as after a skip.
class DialogueWindow : public lumi::WindowController {
public:
    // The panel among the window's children when the template sets none.
    lumi::Ref<DialogueUI> dialogueUI;

    DialogueUI* GetDialogueUI() const { return dialogueUI.Get(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnPropertiesSet() override;
    void OnHideStarted() override;
};
