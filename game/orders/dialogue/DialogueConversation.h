#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/orders/dialogue/DialogueNode.h"

// A conversation as it is played: a title for log lines, the id by which level files and the
// dialogue cache find it, and its nodes in order. Conversations are made once, by the dialogue
// loader or in code, and then shared read-only by everyone who plays them.
class DialogueConversation {
public:
    std::string conversationTitle;
    std::string conversationID;
    std::vector<DialogueNode> dialogueNodes;
    bool canBeRepeated = true;  // carried from the file; nothing reads it
    bool autoStart = false;     // carried from the file; nothing reads it

    // The node at the index; none for an index outside the nodes.
    const DialogueNode* GetNode(int index) const;
    int GetNodeCount() const { return static_cast<int>(dialogueNodes.size()); }
};

using ConversationPtr = std::shared_ptr<const DialogueConversation>;
