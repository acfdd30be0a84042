#pragma once

#include <string>
#include <vector>

#include "engine/data/SpriteResources.h"
#include "game/orders/dialogue/DialogueChoice.h"

// One line of a conversation: who says it (a key of the "Dialogue" localisation table) with
// which picture, the line itself, and what follows: the node at nextNodeIndex on continue, or,
// for a choice node, the node its chosen answer names. Nodes are addressed by their index in
// the conversation.
struct DialogueNode {
    std::string speakerName;
    // The speaker's picture; its name carries the mood ("Grandma_Happy"). None: no picture.
    lumi::SpriteResource speakerAvatar;
    std::string dialogueText;
    bool isChoiceNode = false;
    int nextNodeIndex = -1;
    std::vector<DialogueChoice> choices;
    bool hasCustomAnimation = false;  // carried from the file; nothing plays it
    std::string animationTrigger;     // carried from the file; nothing plays it
};
