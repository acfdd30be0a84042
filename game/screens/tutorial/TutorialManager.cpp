/*
 * Runs the tutorial as a cycle of event, evaluation, step and completion. Signals from the board
 * and the dialogues schedule a short, debounced evaluation, which picks one step and starts a
 * routine that dispatches its window id. The window's answer, or an automatic completion, records
 * the step and schedules the next evaluation. isProcessingTutorial is raised while a step runs and
 * holds back evaluations until CompleteStep or a reset lowers it.
 */
#include "game/screens/tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/Settings.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/orders/dialogue/DialogueSignals.h"
#include "game/scene/DevCommands.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Log;
using lumi::Signals;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::string Joined(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& id : list)
        text += (text.empty() ? "" : ", ") + id;
    return text;
}

}  // namespace

void TutorialManager::Awake() {
    ClaimInstance();
}

void TutorialManager::Start() {
    BuildStepTable();
    LoadProgress();
    stepsShownThisSession.clear();
    // Until the delay ends, events still store states and dialogues but schedule no evaluation.
    // Setting the flag does not evaluate by itself. The lambda tests its Ref because the manager
    // may be gone by then.
    lumi::Ref<TutorialManager> self(this);
    lumi::DelayedCalls::After(
        initializationDelay,
        [self] {
            if (self)
                self->isInitialized = true;
        },
        &GetObject());
    if (lumi::Application::IsDevMode())
        RegisterDevCommands();
}

void TutorialManager::OnDestroy() {
    // Only the debounced evaluation has a stored handle to cancel; the other delayed calls test
    // their Ref when they fire.
    lumi::DelayedCalls::Cancel(pendingEvaluation);
}

// The table and the lookup hold pointers into tutorialSequences, so that vector must not be
// changed afterwards without building both again.
void TutorialManager::BuildStepTable() {
    stepTable.clear();
    stepLookup.clear();
    for (const TutorialSequence& sequence : tutorialSequences) {
        if (!sequence.isActive)
            continue;
        for (const TutorialStep& step : sequence.steps) {
            // The first step with an id wins; a later one with the same id enters neither the
            // lookup nor the table.
            if (!stepLookup.emplace(step.stepId, &step).second) {
                Log::Error("Duplicate tutorial step ID: " + step.stepId);
                continue;
            }
            stepTable.push_back(&step);
        }
    }
    Debug(lumi::Format("Tutorial System initialized with {0} steps", stepTable.size()));
}

void TutorialManager::AddListeners() {
    Signals::Get<DialogueCompletedSignal>().AddListener(
        this, [this](const std::string& dialogueId) { OnDialogueCompleted(dialogueId); });
    Signals::Get<TutorialCompletedSignal>().AddListener(
        this, [this](const std::string& windowId) { OnTutorialCompleted(windowId); });
    Signals::Get<ItemPlacedSignal>().AddListener(this, [this](GridPos, const std::string&) {
        // The state changes only on the first placement, so later ones need the HandleGameEvent
        // call to schedule an evaluation. When both calls schedule one, the second replaces the
        // first. Merges and generator uses work the same way.
        SetGameState("HasPlacedItem", true);
        HandleGameEvent(TutorialTrigger::OnItemPlaced);
    });
    Signals::Get<MergeCompletedSignal>().AddListener(this, [this](const std::string&) {
        SetGameState("HasMergedItems", true);
        HandleGameEvent(TutorialTrigger::OnMergeComplete);
    });
    Signals::Get<GeneratorUsedSignal>().AddListener(this, [this](const std::string&) {
        SetGameState("HasUsedGenerator", true);
        HandleGameEvent(TutorialTrigger::OnGeneratorUsed);
    });
    Signals::Get<ItemCollectedSignal>().AddListener(
        this, [this](const std::string&) { HandleGameEvent(TutorialTrigger::OnItemCollected); });
    // Whatever opens the home asks the window controller for it by this id.
    Signals::Get<GameSignals::ShowWindowSignal>().AddListener(this, [this](const std::string& id) {
        // There is no HandleGameEvent here, so only the first opening, which changes the state,
        // leads to an evaluation.
        if (id == ScreenIds::HomeWindow)
            SetGameState("HomeWindowOpened", true);
    });
}

// Mirrors AddListeners: a signal added there needs its line here, or its lambda would go on
// holding a pointer to this manager.
void TutorialManager::RemoveListeners() {
    Signals::Get<DialogueCompletedSignal>().RemoveListener(this);
    Signals::Get<TutorialCompletedSignal>().RemoveListener(this);
    Signals::Get<ItemPlacedSignal>().RemoveListener(this);
    Signals::Get<MergeCompletedSignal>().RemoveListener(this);
    Signals::Get<GeneratorUsedSignal>().RemoveListener(this);
    Signals::Get<ItemCollectedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::ShowWindowSignal>().RemoveListener(this);
}

// The flag is tested here and not by the callers, so they build their text even when nothing is
// logged.
void TutorialManager::Debug(const std::string& line) const {
    if (debugMode)
        Log::Info(line);
}

// ---- Progress

void TutorialManager::LoadProgress() {
    // Cleared first, so that each early return below leaves empty progress and not a mix with old
    // data.
    saveData = {};
    if (!lumi::Settings::Has(saveKey)) {
        Debug("No tutorial save data found, starting fresh");
        return;
    }
    lumi::JsonValue json;
    std::string error;
    if (!lumi::Json::Parse(lumi::Settings::GetString(saveKey), json, error)) {
        Log::Error("Failed to load tutorial progress: " + error);
        return;
    }
    if (!json.is_object()) {
        Log::Warning("Failed to deserialize tutorial save data, creating new");
        return;
    }
    // Read into a separate record, so a conversion that fails midway cannot leave saveData half
    // filled.
    TutorialSaveData loaded;
    if (!lumi::Json::FromValue(json, loaded, error)) {
        Log::Error("Failed to load tutorial progress: " + error);
        return;
    }
    saveData = std::move(loaded);
    // The JSON holds only the list, while lookups use the map, so the map has to be rebuilt before
    // a state is read.
    saveData.UpdateGameStatesFromList();
    Debug("Tutorial progress loaded successfully:");
    Debug("  Completed steps: [" + Joined(saveData.completedSteps) + "]");
    Debug(lumi::Format("  Game states: {0} entries", saveData.gameStates.size()));
}

void TutorialManager::SaveProgress() {
    // The map is not written, so without this step the JSON would carry the states as they were at
    // the last save or load.
    saveData.UpdateListFromGameStates();
    lumi::Settings::SetString(saveKey, lumi::Json::Dump(saveData, lumi::JsonStyle::Pretty));
    // A failed write is only logged. The progress stays in saveData, and a later save writes the
    // whole record again.
    if (!lumi::Settings::Save()) {
        Log::Error("Failed to save tutorial progress: the settings could not be written");
        return;
    }
    Debug(lumi::Format("Tutorial progress saved: {0} steps, {1} game states", saveData.completedSteps.size(),
                       saveData.gameStates.size()));
}

void TutorialManager::ForceSaveProgress() {
    SaveProgress();
    Log::Info("Progress manually saved!");
}

void TutorialManager::ResetAllProgress() {
    saveData = {};
    // A flag left raised by a step under way would keep HandleGameEvent from scheduling
    // evaluations after the reset.
    currentActiveStep = nullptr;
    isProcessingTutorial = false;
    lumi::Settings::Delete(saveKey);
    lumi::Settings::Save();
    Log::Info("Tutorial progress reset!");
}

bool TutorialManager::IsStepCompleted(const std::string& stepId) const {
    return Contains(saveData.completedSteps, stepId);
}

bool TutorialManager::IsDialogueCompleted(const std::string& dialogueId) const {
    return Contains(saveData.completedDialogues, dialogueId);
}

// ---- Events

void TutorialManager::OnDialogueCompleted(const std::string& dialogueId) {
    // A repeated dialogue is not recorded or saved again, but it still schedules an evaluation
    // below.
    if (!IsDialogueCompleted(dialogueId)) {
        saveData.completedDialogues.push_back(dialogueId);
        SaveProgress();
    }
    HandleGameEvent(TutorialTrigger::OnDialogueComplete, dialogueId);
}

void TutorialManager::OnTutorialCompleted(const std::string& windowId) {
    // The window reports only its own id, and the first step in table order that names it is
    // completed, so a window id should belong to one step in the table.
    const auto step = std::find_if(stepTable.begin(), stepTable.end(),
                                   [&windowId](const TutorialStep* s) { return s->tutorialWindowId == windowId; });
    if (step == stepTable.end()) {
        Log::Warning("No tutorial step found for window ID: " + windowId);
        if (debugMode) {
            Log::Info("Available tutorial window IDs:");
            for (const TutorialStep* s : stepTable)
                Log::Info("  " + s->stepId + " -> " + s->tutorialWindowId);
        }
        return;
    }
    CompleteStep((*step)->stepId);
    // CompleteStep has lowered the processing flag, so this schedules an evaluation after 0.1 s,
    // ahead of the 0.5 s follow-up. If the first one starts a step, the follow-up finds the flag
    // raised and does nothing.
    HandleGameEvent();
}

void TutorialManager::HandleGameEvent(TutorialTrigger /*triggerType*/, const std::string& /*eventData*/) {
    // Events that arrive while a step runs are dropped, not queued. What they stored is seen by
    // the follow-up evaluation that CompleteStep schedules.
    if (!isInitialized || !enableTutorials || isProcessingTutorial)
        return;
    // Each event restarts the wait, so a burst leads to one evaluation: with a delay of 0.1 s,
    // events at 0, 0.05 and 0.08 s give a single evaluation at 0.18 s.
    lumi::DelayedCalls::Cancel(pendingEvaluation);
    lumi::Ref<TutorialManager> self(this);
    pendingEvaluation = lumi::DelayedCalls::After(
        evaluationDelay,
        [self] {
            if (!self)
                return;
            // Forgets the handle before evaluating, so that a later event does not try to cancel a
            // call that has already fired.
            self->pendingEvaluation = -1;
            self->EvaluateAndTriggerNextTutorial();
        },
        &GetObject());
}

// Not the debounced evaluation: later events do not cancel it.
void TutorialManager::EvaluateLater(float seconds) {
    lumi::Ref<TutorialManager> self(this);
    lumi::DelayedCalls::After(
        seconds,
        [self] {
            if (self)
                self->EvaluateAndTriggerNextTutorial();
        },
        &GetObject());
}

void TutorialManager::EvaluateAndTriggerNextTutorial() {
    // Tested again although HandleGameEvent did so, because a step may have started during the
    // delay, by hand or through the other scheduled evaluation.
    if (!isInitialized || !enableTutorials || isProcessingTutorial) {
        Debug(lumi::Format("Skipping evaluation: initialized={0}, enabled={1}, processing={2}", isInitialized,
                           enableTutorials, isProcessingTutorial));
        return;
    }
    Debug("=== Evaluating next tutorial ===");
    const TutorialStep* next = FindNextEligibleStep();
    if (!next) {
        Debug("No eligible tutorial steps found. Completed steps: [" + Joined(saveData.completedSteps) +
              "], completed dialogues: [" + Joined(saveData.completedDialogues) + "]");
        return;
    }
    Debug("Found eligible step: " + next->stepId + " (" + next->stepName + ")");
    StartRoutine(ProcessTutorialStep(next));
}

// ---- Steps

void TutorialManager::ManuallyTriggerStep(const std::string& stepId) {
    const TutorialStep* step = FindStep(stepId);
    if (!step || isProcessingTutorial)
        return;
    StartRoutine(ProcessTutorialStep(step));
}

lumi::Routine TutorialManager::ProcessTutorialStep(const TutorialStep* step) {
    // Marks the step as shown, so that FindNextEligibleStep does not replay its predecessor on its
    // account later in the session.
    stepsShownThisSession.insert(step->stepId);
    currentActiveStep = step;
    // Raised before the first wait, so that no other step can start during delayBeforeShow.
    isProcessingTutorial = true;
    if (step->delayBeforeShow > 0)
        co_await lumi::WaitForSeconds(step->delayBeforeShow);
    // Without a window there is nobody to answer with TutorialCompletedSignal, so the step has to
    // complete itself.
    if (step->tutorialWindowId.empty()) {
        CompleteStep(step->stepId);
        co_return;
    }
    // currentActiveStep is set by now, so a window that opens on this signal can ask IsReplaying.
    Signals::Get<OpenTutorialSignal>().Dispatch(step->tutorialWindowId);
    if (!step->autoCompleteOnShow)
        co_return;  // the window's completion ends the step
    // This delay counts from the dispatch: with delayBeforeShow 1 and autoCompleteDelay 2, the
    // window is asked for after 1 s and the step completes after 3 s.
    if (step->autoCompleteDelay > 0)
        co_await lumi::WaitForSeconds(step->autoCompleteDelay);
    CompleteStep(step->stepId);
}

void TutorialManager::CompleteStep(const std::string& stepId) {
    // A replayed step is already in the list, so it is neither added nor saved again; the rest of
    // the method still has to run to release the manager.
    if (!IsStepCompleted(stepId)) {
        saveData.completedSteps.push_back(stepId);
        SaveProgress();
    }
    // Its dependents are not replayed again while the game runs.
    for (const TutorialStep* step : stepTable) {
        // With step B waiting for step A, completing A marks B as shown. The next search then
        // tests B on its own conditions; without the mark it would return A again and the replay
        // would repeat.
        const TutorialStep* previous = step->waitForPreviousStep ? PreviousStepOf(step->stepId) : nullptr;
        if (previous && previous->stepId == stepId)
            stepsShownThisSession.insert(step->stepId);
    }
    isProcessingTutorial = false;
    currentActiveStep = nullptr;
    // Picks up events dropped while the step ran, and moves on after steps that complete without a
    // window's signal.
    EvaluateLater(followUpDelay);
}

// A first run records its step only at the end, so a current step that is already recorded must be
// a second showing.
bool TutorialManager::IsReplaying(const std::string& windowId) const {
    return currentActiveStep && currentActiveStep->tutorialWindowId == windowId &&
           IsStepCompleted(currentActiveStep->stepId);
}

// ---- Developer commands

void TutorialManager::DebugCurrentState() const {
    Log::Info("=== Tutorial System State ===");
    Log::Info(lumi::Format("Initialized: {0}", isInitialized));
    Log::Info(lumi::Format("Processing: {0}", isProcessingTutorial));
    Log::Info("Current Step: " + (currentActiveStep ? currentActiveStep->stepId : std::string("None")));
    Log::Info("Completed Steps: [" + Joined(saveData.completedSteps) + "]");
    Log::Info("Completed Dialogues: [" + Joined(saveData.completedDialogues) + "]");
    std::vector<std::string> states;
    // Lists stored states only; a state that is read off the board appears here only if
    // SetGameState has stored it.
    for (const auto& [key, value] : saveData.gameStates)
        states.push_back(lumi::Format("{0}={1}", key, value));
    Log::Info("Game States: [" + (states.empty() ? std::string("None") : Joined(states)) + "]");
    // This can name a completed step, namely when a replay is due.
    const TutorialStep* next = FindNextEligibleStep();
    Log::Info("Next Eligible Step: " + (next ? next->stepId : std::string("None")));
}

void TutorialManager::RegisterDevCommands() {
    DevCommands::Register("Reset All Progress", DevCommands::Bound(this, &TutorialManager::ResetAllProgress));
    DevCommands::Register("Debug Current State", DevCommands::Bound(this, &TutorialManager::DebugCurrentState));
    DevCommands::Register("Force Save Progress", DevCommands::Bound(this, &TutorialManager::ForceSaveProgress));
}
