// How the tutorial picks its next step, and the game states it reads.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/screens/tutorial/TutorialManager.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Generators and locked cells are not items the player plays with.
bool IsPlainItem(const ItemData* data) {
    // Missing data counts as plain, so a controller without data still satisfies HasItemsOnBoard.
    // Callers must test for an empty cell themselves.
    return !data || (!data->isGenerator && !dynamic_cast<const LockedSlotItemData*>(data));
}

}  // namespace

const TutorialStep* TutorialManager::FindStep(const std::string& stepId) const {
    const auto it = stepLookup.find(stepId);
    return it == stepLookup.end() ? nullptr : it->second;
}

// Searches the sequences and not stepTable, because the flat table no longer shows where one
// sequence ends and the next begins. In a sequence A, B, C, asking for C gives B and asking for A
// gives null.
const TutorialStep* TutorialManager::PreviousStepOf(const std::string& stepId) const {
    for (const TutorialSequence& sequence : tutorialSequences) {
        for (size_t i = 1; i < sequence.steps.size(); ++i) {
            if (sequence.steps[i].stepId == stepId)
                return &sequence.steps[i - 1];
        }
    }
    return nullptr;
}

const TutorialStep* TutorialManager::FindNextEligibleStep() const {
    std::vector<const TutorialStep*> candidates;
    for (const TutorialStep* step : stepTable) {
        if (IsStepCompleted(step->stepId))
            continue;
        // A game started in the middle of a sequence shows the last completed step again first.
        if (step->waitForPreviousStep && !stepsShownThisSession.contains(step->stepId)) {
            // The replay is returned at once, ahead of all priorities and of candidates gathered
            // so far, and even if the waiting step is not yet eligible itself. It happens once per
            // waiting step, since CompleteStep marks that step as shown when the replay ends.
            const TutorialStep* previous = PreviousStepOf(step->stepId);
            if (previous && IsStepCompleted(previous->stepId))
                return previous;
        }
        if (IsStepEligible(*step))
            candidates.push_back(step);
    }
    // min_element returns the end iterator for an empty list, which must not be dereferenced
    // below.
    if (candidates.empty())
        return nullptr;
    // The comparison puts the higher priority first, so the minimum is the step to run: of
    // priorities 5 and 10 it picks 10. Ids are unique in the table, so the second comparison
    // settles each tie.
    return *std::min_element(candidates.begin(), candidates.end(), [](const TutorialStep* a, const TutorialStep* b) {
        if (a->priority != b->priority)
            return a->priority > b->priority;
        return a->stepId < b->stepId;
    });
}

bool TutorialManager::IsStepEligible(const TutorialStep& step) const {
    // Logs the reason in debug mode and returns false, so each failed check below can report and
    // leave in one statement.
    auto blocked = [this, &step](const std::string& why) {
        Debug("Step " + step.stepId + " blocked by " + why);
        return false;
    };
    if (IsStepCompleted(step.stepId))
        return false;
    for (const std::string& required : step.requiredCompletedSteps) {
        if (!IsStepCompleted(required))
            return blocked("required step " + required);
    }
    if (step.waitForPreviousStep) {
        const TutorialStep* previous = PreviousStepOf(step.stepId);
        // A step that heads its sequence has no predecessor and passes, even with
        // waitForPreviousStep set.
        if (previous && !IsStepCompleted(previous->stepId))
            return blocked("previous step " + previous->stepId);
    }
    if (!TriggerHolds(step))
        return blocked("its trigger");
    // For an OnGameStateChange step TriggerHolds has tested these states already, so a false one
    // is logged as a block by the trigger.
    for (const std::string& state : step.requiredGameStates) {
        if (!GetGameState(state))
            return blocked("game state " + state);
    }
    return true;
}

bool TutorialManager::TriggerHolds(const TutorialStep& step) const {
    switch (step.triggerType) {
        case TutorialTrigger::OnDialogueComplete:
            return step.triggerData.empty() || IsDialogueCompleted(step.triggerData);
        case TutorialTrigger::Manual:
            return false;
        case TutorialTrigger::OnGameStateChange:
            // An empty list of required states counts as fulfilled, so such a step holds at once.
            return std::all_of(step.requiredGameStates.begin(), step.requiredGameStates.end(),
                               [this](const std::string& state) { return GetGameState(state); });
        case TutorialTrigger::OnTutorialComplete:
            return step.triggerData.empty() || IsStepCompleted(step.triggerData);
        // There is no default label, so a trigger kind without a case here would also end at the
        // final return and hold.
        case TutorialTrigger::OnItemPlaced:
        case TutorialTrigger::OnMergeComplete:
        case TutorialTrigger::OnGeneratorUsed:
        case TutorialTrigger::OnItemCollected:
        case TutorialTrigger::OnGameStart:
            break;
    }
    return true;
}

// ---- Game states

void TutorialManager::SetGameState(const std::string& stateName, bool value) {
    // A state that is neither stored nor read off the board counts as false. Setting it to false
    // for the first time therefore adds it to the map but neither saves nor schedules an
    // evaluation.
    const bool previous = GetGameState(stateName);
    saveData.gameStates[stateName] = value;
    if (previous == value)
        return;
    SaveProgress();
    Debug(lumi::Format("Game state changed: {0} = {1}", stateName, value));
    HandleGameEvent(TutorialTrigger::OnGameStateChange, stateName);
}

bool TutorialManager::GetGameState(const std::string& stateName) const {
    // A stored value takes precedence over the board: once SetGameState has set one of the
    // built-in names, the board is no longer consulted for it.
    if (const auto stored = saveData.gameStates.find(stateName); stored != saveData.gameStates.end())
        return stored->second;
    bool value = false;
    return BoardCheck(stateName, value) && value;
}

void TutorialManager::SetBoardManager(BoardManager* boardManager) {
    boardManagerRef = boardManager;
}

BoardManager* TutorialManager::Board() const {
    // A board given through SetBoardManager is preferred; the shared instance serves when none was
    // given or the Ref has become empty.
    return boardManagerRef ? boardManagerRef.Get() : BoardManager::Instance();
}

// The return value says whether the name is a built-in state, and the answer itself goes into
// value. GetGameState needs both to be true.
bool TutorialManager::BoardCheck(const std::string& stateName, bool& value) const {
    if (stateName == "HasTwoScrewsOnBoard") {
        value = true;
        return true;
    }
    enum class Check { Items, Generator, Mergeable, Space };
    Check check;
    if (stateName == "HasItemsOnBoard")
        check = Check::Items;
    else if (stateName == "HasGeneratorOnBoard")
        check = Check::Generator;
    else if (stateName == "HasMergeableItems")
        check = Check::Mergeable;
    else if (stateName == "BoardHasSpace")
        check = Check::Space;
    else
        return false;

    value = false;
    BoardManager* board = Board();
    // Without a board or its view the name is still known but its state is false, BoardHasSpace
    // included.
    if (!board || !board->boardView)
        return true;
    std::vector<std::string> seen;
    for (int x = 0; x < board->BoardWidth(); ++x) {
        for (int y = 0; y < board->BoardHeight(); ++y) {
            const ItemControllerBase* item = board->GetItemAtPosition({x, y});
            const ItemData* data = item ? item->GetItemData() : nullptr;
            // Each cell overwrites value, which works because the scan stops at the first cell
            // that makes it true.
            switch (check) {
                case Check::Items:
                    value = item && IsPlainItem(data);
                    break;
                case Check::Generator:
                    value = data && data->isGenerator;
                    break;
                case Check::Space:
                    value = !item;
                    break;
                case Check::Mergeable:
                    if (data && IsPlainItem(data)) {
                        // Looks for the same id in a cell visited earlier: with ids a, b, a the
                        // third cell finds the pair and ends the scan.
                        value = Contains(seen, data->itemId);
                        seen.push_back(data->itemId);
                    }
                    break;
            }
            if (value)
                return true;
        }
    }
    return true;
}
