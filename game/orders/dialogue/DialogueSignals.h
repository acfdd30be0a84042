#pragma once

#include <string>

#include "engine/signal/Signal.h"
#include "game/orders/dialogue/DialogueConversation.h"

// How the dialogue manager tells the panel and the rest of the game where a conversation is.

// A conversation with at least one node started.
struct DialogueStartedSignal : lumi::Signal<ConversationPtr> {};
// The conversation ended (its state is cleared already).
struct DialogueEndedSignal : lumi::Signal<ConversationPtr> {};
// A node is shown (the node, its index).
struct DialogueNodeChangedSignal : lumi::Signal<const DialogueNode*, int> {};
// An answer was chosen (the answer, its index).
struct DialogueChoiceSelectedSignal : lumi::Signal<const DialogueChoice*, int> {};
// An answer's rewards were paid, for the first and only time (the answer's key: its
// conversation's id and its node's index, "Merge_Beginning/5").
struct DialogueAnswerRewardPaidSignal : lumi::Signal<std::string> {};
// The dialogue window hid (conversation id).
struct DialogueCompletedSignal : lumi::Signal<std::string> {};
