#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "game/screens/tutorial/TutorialSaveData.h"
#include "game/screens/tutorial/TutorialStep.h"

class BoardManager;

// The guided tutorial. After every game event that may matter it looks for the next step: one
// whose prerequisites and predecessor are completed, whose trigger holds and whose game states
// are true, the highest priority first (the smaller id among equals). It opens the step's
// tutorial window through OpenTutorialSignal and completes the step when the window answers
// with TutorialCompletedSignal. One step runs at a time. Game states are named flags that other
// parts report (SetGameState) or that the manager reads off the board. Progress is kept in the
// setting "TutorialProgress_v2".
//
// A game started in the middle of a sequence first replays the last completed step before the
// step that waits for it, so that the player sees the context again. A replayed window that
// cannot find its target completes at once (see IsReplaying), so a replay never stalls.
class TutorialManager : public lumi::Singleton<TutorialManager> {
public:
    bool enableTutorials = true;
    bool debugMode = false;
    std::vector<TutorialSequence> tutorialSequences;
    std::string saveKey = "TutorialProgress_v2";
    float initializationDelay = 1;
    float evaluationDelay = 0.1f;
    float followUpDelay = 0.5f;

    void SetGameState(const std::string& stateName, bool value);
    bool GetGameState(const std::string& stateName) const;
    void SetBoardManager(BoardManager* boardManager);

    // Starts the step at once when it is in the table and nothing is being processed, whatever
    // its conditions, its completion or the manager's state.
    void ManuallyTriggerStep(const std::string& stepId);
    std::vector<std::string> GetCompletedSteps() const { return saveData.completedSteps; }
    std::vector<std::string> GetCompletedDialogues() const { return saveData.completedDialogues; }
    bool IsStepCompleted(const std::string& stepId) const;
    bool IsDialogueCompleted(const std::string& dialogueId) const;
    void CompleteStep(const std::string& stepId);
    void ForceCompleteStep(const std::string& stepId) { CompleteStep(stepId); }
    void ResetAllProgress();
    // Schedules an evaluation 0.1 s from now, replacing one pending; its arguments are not used.
    void HandleGameEvent(TutorialTrigger triggerType = TutorialTrigger::OnGameStart,
                         const std::string& eventData = "");

    // Whether the step being processed shows that window and was completed before: a replay.
    bool IsReplaying(const std::string& windowId) const;
    bool IsInitialized() const { return isInitialized; }
    bool IsProcessing() const { return isProcessingTutorial; }
    const TutorialStep* CurrentActiveStep() const { return currentActiveStep; }
    const TutorialStep* FindStep(const std::string& stepId) const;
    // The step whose turn it is now, or none.
    const TutorialStep* FindNextEligibleStep() const;
    // The step before it in its sequence, or none for a step that heads its sequence.
    const TutorialStep* PreviousStepOf(const std::string& stepId) const;
    bool IsStepEligible(const TutorialStep& step) const;

    // Developer commands ("Reset All Progress", "Debug Current State", "Force Save Progress").
    void DebugCurrentState() const;
    void ForceSaveProgress();
    void RegisterDevCommands();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void BuildStepTable();
    void LoadProgress();
    void SaveProgress();
    void OnDialogueCompleted(const std::string& dialogueId);
    void OnTutorialCompleted(const std::string& windowId);
    void EvaluateAndTriggerNextTutorial();
    void EvaluateLater(float seconds);
    bool TriggerHolds(const TutorialStep& step) const;
    lumi::Routine ProcessTutorialStep(const TutorialStep* step);
    void Debug(const std::string& line) const;
    // The built-in states read off the board.
    bool BoardCheck(const std::string& stateName, bool& value) const;
    BoardManager* Board() const;

    lumi::Ref<BoardManager> boardManagerRef;
    TutorialSaveData saveData;
    std::vector<const TutorialStep*> stepTable;  // in the order the active sequences list them
    std::map<std::string, const TutorialStep*> stepLookup;
    bool isInitialized = false;
    bool isProcessingTutorial = false;
    const TutorialStep* currentActiveStep = nullptr;
    int pendingEvaluation = -1;
    std::set<std::string> stepsShownThisSession;
};
