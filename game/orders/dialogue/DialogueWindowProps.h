#pragma once

#include "engine/window/WindowProperties.h"

class DialogueConversation;

// What the dialogue window opens with: the conversation to play.
class DialogueWindowProps : public lumi::WindowProperties {
public:
    explicit DialogueWindowProps(const DialogueConversation* conversation) : conversation_(conversation) {}

    const DialogueConversation* Conversation() const { return conversation_; }

private:
    const DialogueConversation* conversation_;
};
