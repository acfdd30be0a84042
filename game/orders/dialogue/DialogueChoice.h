#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/events/core/SerializableRewardData.h"

// One answer of a choice node, the same record in dialogue files and at run time: the button's
// text, the node the answer leads to (an index outside the conversation ends it) and the rewards
// claimed when it is chosen.
struct DialogueChoice {
    std::string choiceText;
    int nextNodeIndex = -1;
    std::vector<Lumivale::Events::SerializableRewardData> choiceRewards;
};

LUMI_JSON_RECORD(DialogueChoice, choiceText, nextNodeIndex, choiceRewards)
