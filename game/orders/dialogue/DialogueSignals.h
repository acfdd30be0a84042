#pragma once

#include <string>

#include "engine/signal/Signal.h"

class DialogueConversation;

// The dialogue manager started a conversation that has at least one node.
struct DialogueStartedSignal : lumi::Signal<const DialogueConversation*> {};
// The dialogue window hid (conversation id).
struct DialogueCompletedSignal : lumi::Signal<std::string> {};
