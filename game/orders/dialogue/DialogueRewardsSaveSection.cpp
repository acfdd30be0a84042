/*
 * Copies the paid answer keys between the live dialogue manager and the save record; Restore
 * replaces the manager's whole list, so keys it already held are not merged.
 */
#include "game/orders/dialogue/DialogueRewardsSaveSection.h"

#include "game/orders/dialogue/DialogueManager.h"

DialogueRewardsSaveData DialogueRewardsSaveSection::Capture() {
    DialogueRewardsSaveData record;
    if (const DialogueManager* manager = DialogueManager::Instance())
        record.paidAnswers = manager->PaidAnswers();
    return record;
}

void DialogueRewardsSaveSection::Restore(const DialogueRewardsSaveData& saved, SectionRestore&) {
    if (DialogueManager* manager = DialogueManager::Instance())
        manager->RestorePaidAnswers(saved.paidAnswers);
}
