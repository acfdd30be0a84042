#pragma once

#include <utility>

#include "engine/window/WindowProperties.h"
#include "game/orders/dialogue/DialogueConversation.h"

// What the dialogue window opens with: the conversation to play.
class DialogueWindowProps : public lumi::WindowProperties {
public:
    explicit DialogueWindowProps(ConversationPtr conversation) : _conversation(std::move(conversation)) {}

    const ConversationPtr& Conversation() const { return _conversation; }

private:
    ConversationPtr _conversation;
};
