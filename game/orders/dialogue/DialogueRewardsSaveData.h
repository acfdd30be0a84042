#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

// The answers whose rewards a player has been paid, each as its conversation's id and the
// index of its node ("Merge_Beginning/5"), in the order they were paid.
struct DialogueRewardsSaveData {
    std::vector<std::string> paidAnswers;

    bool operator==(const DialogueRewardsSaveData&) const = default;
};
LUMI_JSON_RECORD(DialogueRewardsSaveData, paidAnswers)
