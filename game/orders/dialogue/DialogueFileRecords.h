#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/orders/dialogue/DialogueChoice.h"

// The records of a dialogue file, as JSON writes them; members missing from a file keep these
// defaults. A file holds either one conversation record at the top level, or a level record:
//   {"levelName": "LivingRoom", "conversations": [{"conversationID": "...", ...}, ...]}
// The loader turns the records into DialogueConversation objects.

struct DialogueNodeData {
    std::string speakerName;        // key of the "Dialogue" localisation table
    std::string speakerAvatarPath;  // resource path of the picture; empty: none
    std::string dialogueText;
    bool isChoiceNode = false;
    int nextNodeIndex = -1;
    std::vector<DialogueChoice> choices;
    bool hasCustomAnimation = false;
    std::string animationTrigger;
    std::string nodeID;  // for the writer's own reference; not carried into the node
};

struct DialogueConversationData {
    std::string conversationTitle;
    std::string conversationID;
    bool canBeRepeated = true;
    bool autoStart = false;
    std::vector<DialogueNodeData> dialogueNodes;
};

struct DialogueLevelData {
    std::string levelName;
    std::vector<DialogueConversationData> conversations;
};

LUMI_JSON_RECORD(DialogueNodeData, speakerName, speakerAvatarPath, dialogueText, isChoiceNode, nextNodeIndex,
                 choices, hasCustomAnimation, animationTrigger, nodeID)
LUMI_JSON_RECORD(DialogueConversationData, conversationTitle, conversationID, canBeRepeated, autoStart,
                 dialogueNodes)
LUMI_JSON_RECORD(DialogueLevelData, levelName, conversations)
