#pragma once

#include <string>
#include <vector>

#include "game/board/assets/DataAsset.h"

// What makes a step's trigger condition hold when the tutorial looks for its next step. The
// event kinds (placed, merged, generator used, collected, game start) do not test that their
// event happened: they hold whenever the tutorial looks, and their events are what make it look.
enum class TutorialTrigger {
    OnDialogueComplete = 0,  // no dialogue named, or the named dialogue is completed
    OnItemPlaced = 1,
    OnMergeComplete = 2,
    OnGeneratorUsed = 3,
    OnItemCollected = 4,
    OnGameStart = 5,
    Manual = 6,             // never: only ManuallyTriggerStep runs such a step
    OnGameStateChange = 7,  // every required game state is true
    OnTutorialComplete = 8,  // no step named, or the named step is completed
};

// One step of the guided tutorial, as the tutorial data lays it out.
struct TutorialStep {
    std::string stepId;
    std::string stepName;
    std::string description;
    TutorialTrigger triggerType = TutorialTrigger::OnGameStart;
    std::string triggerData;
    bool waitForPreviousStep = false;
    std::vector<std::string> requiredCompletedSteps;
    std::vector<std::string> requiredGameStates;
    std::string tutorialWindowId;  // empty: the step completes as soon as it starts
    float delayBeforeShow = 0;
    bool autoCompleteOnShow = false;
    float autoCompleteDelay = 0;
    int priority = 0;  // higher runs first
};

// Steps in the order they are taught; the steps of an inactive sequence are left out.
struct TutorialSequence {
    std::string sequenceName;
    std::vector<TutorialStep> steps;
    bool isActive = true;
};

// The tutorial's content (assets/Data/Tutorial): every sequence with its steps.
class TutorialSequences : public DataAsset {
public:
    std::vector<TutorialSequence> tutorialSequences;

    void Read(AssetReader& reader) override;
};
