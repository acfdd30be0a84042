#pragma once

#include "game/orders/dialogue/DialogueRewardsSaveData.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/storage/save/SaveSections.h"

// The dialogue's section of the save file, "dialogueRewardsData": the answers already paid, so
// that a conversation shown again (the opening one plays at every start until the tutorial's
// first step is done) pays its answer's rewards once per player. It travels with the balances
// those rewards went to. Without a dialogue manager nothing is written or put back.
struct DialogueRewardsSaveSection {
    using Record = DialogueRewardsSaveData;
    static constexpr const char* kKey = "dialogueRewardsData";
    static constexpr RestoreOrder kRestoreOrder = RestoreOrder::InFileOrder;
    using ChangeSignals = SignalList<DialogueAnswerRewardPaidSignal>;

    static DialogueRewardsSaveData Capture();
    static void Restore(const DialogueRewardsSaveData& saved, SectionRestore& restore);
};
