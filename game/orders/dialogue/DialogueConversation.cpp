/*
 * Range-checked node lookup; the pointer is valid while the node list lives unchanged.
 */
#include "game/orders/dialogue/DialogueConversation.h"

const DialogueNode* DialogueConversation::GetNode(int index) const {
    if (index < 0 || index >= GetNodeCount())
        return nullptr;
    return &dialogueNodes[static_cast<size_t>(index)];
}
