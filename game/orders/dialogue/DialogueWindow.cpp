/*
 * Ties the dialogue to the window's life. AddListeners finds and sets up the panel, so it must run
 * before the other hooks can use it. OnPropertiesSet resets the panel and starts the conversation
 * through the manager; OnHideStarted ends what still plays and announces completion.
 */
#include "game/orders/dialogue/DialogueWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/signal/Signal.h"
#include "game/orders/dialogue/DialogueManager.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/orders/dialogue/DialogueUI.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "game/screens/ui/InputBlocker.h"

void DialogueWindow::AddListeners() {
    if (!dialogueUI)
        dialogueUI = GetObject().GetComponentInChildren<DialogueUI>(true);
    if (DialogueUI* panel = dialogueUI.Get())
        panel->SetUp();
    else
        lumi::Log::Warning("DialogueWindow has no dialogue panel");
}

void DialogueWindow::RemoveListeners() {
    if (DialogueUI* panel = dialogueUI.Get())
        panel->StopListening();
}

void DialogueWindow::OnPropertiesSet() {
    DialogueUI* panel = dialogueUI.Get();
    // The reset comes before the manager starts, because a later one would wipe the first node's
    // content.
    if (panel)
        panel->Initialize();
    if (auto* props = PropertiesAs<DialogueWindowProps>()) {
        DialogueManager* manager = DialogueManager::Instance();
        if (!manager || !manager->Initialize(panel, props->Conversation())) {
            lumi::Log::Error("DialogueWindow: the conversation cannot be played; the window closes");
            // Once the opening is done: closing from within it would be undone by it.
            lumi::Ref<DialogueWindow> self(this);
            lumi::DelayedCalls::After(0, [self] {
                if (self)
                    self->RequestClose();
            });
        }
    }
    // Reached on every path, a failed start included, so touches do not stay blocked.
    InputBlocker::Unblock();
}

// Hidden, the window plays nothing: a conversation still going (the window was closed from
// outside) ends here.
void DialogueWindow::OnHideStarted() {
    // The active check keeps a conversation that has already ended from being ended a second time
    // when its window hides.
    if (DialogueManager* manager = DialogueManager::Instance(); manager && manager->IsDialogueActive())
        manager->EndConversation();
    if (DialogueUI* panel = dialogueUI.Get())
        panel->ClearChoices();
    if (auto* props = PropertiesAs<DialogueWindowProps>()) {
        // Sent after any ending above, and also for a conversation that never played; a null one
        // sends an empty id.
        const ConversationPtr& conversation = props->Conversation();
        lumi::Signals::Get<DialogueCompletedSignal>().Dispatch(conversation ? conversation->conversationID
                                                                            : "");
    }
}
