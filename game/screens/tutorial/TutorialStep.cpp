/*
 * Fills the tutorial's sequences and steps from a data asset. Read takes the sequences row by row
 * and hands each of their steps to ReadStep.
 */
#include "game/screens/tutorial/TutorialStep.h"

#include "game/board/assets/AssetReader.h"

namespace {

// The quoted names are the keys used in the data, so renaming one means changing the data too. A
// new TutorialStep field needs a line here before data can set it.
void ReadStep(AssetReader& reader, TutorialStep& step) {
    reader.Field("stepId", step.stepId);
    reader.Field("stepName", step.stepName);
    reader.Field("description", step.description);
    // Data names a trigger by text, so a new TutorialTrigger value needs a pair here.
    reader.Enum("triggerType", step.triggerType,
                {{"OnDialogueComplete", TutorialTrigger::OnDialogueComplete},
                 {"OnItemPlaced", TutorialTrigger::OnItemPlaced},
                 {"OnMergeComplete", TutorialTrigger::OnMergeComplete},
                 {"OnGeneratorUsed", TutorialTrigger::OnGeneratorUsed},
                 {"OnItemCollected", TutorialTrigger::OnItemCollected},
                 {"OnGameStart", TutorialTrigger::OnGameStart},
                 {"Manual", TutorialTrigger::Manual},
                 {"OnGameStateChange", TutorialTrigger::OnGameStateChange},
                 {"OnTutorialComplete", TutorialTrigger::OnTutorialComplete}});
    reader.Field("triggerData", step.triggerData);
    reader.Field("waitForPreviousStep", step.waitForPreviousStep);
    reader.Field("requiredCompletedSteps", step.requiredCompletedSteps);
    reader.Field("requiredGameStates", step.requiredGameStates);
    reader.Field("tutorialWindowId", step.tutorialWindowId);
    reader.Field("delayBeforeShow", step.delayBeforeShow);
    reader.Field("autoCompleteOnShow", step.autoCompleteOnShow);
    reader.Field("autoCompleteDelay", step.autoCompleteDelay);
    reader.Field("priority", step.priority);
}

}  // namespace

void TutorialSequences::Read(AssetReader& reader) {
    reader.List("tutorialSequences", tutorialSequences, [](AssetReader& row, TutorialSequence& sequence) {
        row.Field("sequenceName", sequence.sequenceName);
        // Inactive sequences are read as well; BuildStepTable skips them later.
        row.Field("isActive", sequence.isActive);
        // Row order matters, because PreviousStepOf takes the entry before a step as its
        // predecessor.
        row.List("steps", sequence.steps, ReadStep);
    });
}
