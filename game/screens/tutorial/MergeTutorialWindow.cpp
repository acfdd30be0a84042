/*
 * Leads the player from one pair of screws to the next until no pair is left. FindTarget scans the
 * board into _allScrews, SetupScrewPair picks a source and a target from that list, and ChoosePair
 * stores them and places the holes; the scan must therefore come before the choice. A merge signal
 * stops the motion and starts CheckAfterMerge, which repeats both steps. With fewer than two
 * screws, StartCompletion ends the step, waiting for OnEnable if the window is not active yet.
 */
#include "game/screens/tutorial/MergeTutorialWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/TextBase.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/dust/DustEffect.h"
#include "game/screens/tutorial/TutorialBoardScan.h"

using lumi::Log;

namespace {

bool Dusty(const ItemControllerBase& item) {
    return item.HasEffect<DustEffect>();
}

}  // namespace

MergeTutorialWindow::MergeTutorialWindow() : DragTutorialWindow("MergeTutorialWindow", "") {}

void MergeTutorialWindow::AddListeners() {
    DragTutorialWindow::AddListeners();
    lumi::Signals::Get<MergeCompletedSignal>().AddListener(
        this, [this](const std::string& resultItemId) { OnMergeCompleted(resultItemId); });
}

void MergeTutorialWindow::RemoveListeners() {
    DragTutorialWindow::RemoveListeners();
    lumi::Signals::Get<MergeCompletedSignal>().RemoveListener(this);
}

void MergeTutorialWindow::OnEnable() {
    DragTutorialWindow::OnEnable();
    // Picks up a completion that was decided while the window was inactive. StartCompletion clears
    // the flag once the window is active, so a later enable does not start it again.
    if (completionPending_)
        StartCompletion();
}

lumi::Object* MergeTutorialWindow::FirstTarget() const {
    return _sourceScrew ? &_sourceScrew->GetObject() : nullptr;
}

lumi::Object* MergeTutorialWindow::SecondTarget() const {
    return _targetScrew ? &_targetScrew->GetObject() : nullptr;
}

bool MergeTutorialWindow::IsScrewItem(const ItemControllerBase& item) const {
    const ItemData* data = item.GetItemData();
    return data && data->itemId == _screwItemId;
}

void MergeTutorialWindow::FindTarget() {
    // Cleared before the search, because SetupScrewPair may set it again through StartCompletion.
    completionPending_ = false;
    FindAllScrewsOnBoard();
    SetupScrewPair();
}

void MergeTutorialWindow::FindAllScrewsOnBoard() {
    _allScrews.clear();
    const BoardManager* board = BoardManager::Instance();
    // Returning here leaves the list empty, which SetupScrewPair treats like a board without
    // screws. The board pointer is read only past this check.
    if (!TutorialBoardReady()) {
        Log::Warning("BoardManager or boardView is null!");
        return;
    }
    Log::Info(lumi::Format("Searching board for screws... Board size: {0}x{1}", board->BoardWidth(),
                           board->BoardHeight()));
    for (ItemControllerBase* item : TutorialBoardScan()) {
        const GridPos cell = item->GetBoardPosition();
        const ItemData* data = item->GetItemData();
        Log::Info(lumi::Format("Checking item at ({0},{1}): {2} (ID: {3})", cell.x, cell.y,
                               data ? data->itemName : "", data ? data->itemId : ""));
        if (IsScrewItem(*item)) {
            _allScrews.emplace_back(item);
            Log::Info(lumi::Format("Added screw at ({0},{1})", cell.x, cell.y));
        }
    }
    Log::Info(lumi::Format("MergeTutorialWindow: Found {0} screws on board", _allScrews.size()));
    for (const lumi::Ref<ItemControllerBase>& screw : _allScrews) {
        // Each entry passed IsScrewItem, which demands item data, so the data is read here without
        // a check.
        const ItemData* data = screw->GetItemData();
        Log::Info(lumi::Format("Screw: {0} (ID: {1}) at pos {2} - Dust: {3}", data->itemName, data->itemId,
                               screw->GetBoardPosition().ToString(), Dusty(*screw)));
    }
}

void MergeTutorialWindow::SetupScrewPair() {
    _sourceScrew.Reset();
    _targetScrew.Reset();
    // Everything below dereferences the entries, so empty refs have to go before the count is
    // taken.
    std::erase_if(_allScrews, [](const lumi::Ref<ItemControllerBase>& screw) { return !screw; });
    Log::Info(lumi::Format("MergeTutorialWindow: After cleanup, {0} screws remain", _allScrews.size()));
    // Both refs were reset above and stay empty on this path, which tells CheckAfterMerge not to
    // start the hand.
    if (_allScrews.size() <= 1) {
        Log::Info(lumi::Format("MergeTutorialWindow: Not enough screws for merging ({0}), completing tutorial",
                               _allScrews.size()));
        ShowSpotlight(false);
        StartCompletion();
        return;
    }
    // A dusty screw is cleaned by dropping a clean twin on it.
    const auto dusty = std::find_if(_allScrews.begin(), _allScrews.end(),
                                    [](const lumi::Ref<ItemControllerBase>& screw) { return Dusty(*screw); });
    if (dusty != _allScrews.end()) {
        ItemControllerBase& target = **dusty;
        const ItemData* data = target.GetItemData();
        Log::Info("Found dusty screw: " + data->itemName + " (ID: " + data->itemId + ")");
        // With A and B dusty and C clean, the first dusty screw A becomes the target and C the
        // source, so the hand drags C onto A whatever their order in the list.
        const auto clean = std::find_if(_allScrews.begin(), _allScrews.end(), [&](const lumi::Ref<ItemControllerBase>& s) {
            return s.Get() != &target && !Dusty(*s) && s->GetItemData()->itemId == data->itemId;
        });
        if (clean != _allScrews.end()) {
            Log::Info("MergeTutorialWindow: Found clean screw " + (*clean)->GetItemData()->itemId +
                      " to merge with dusty screw");
            ChoosePair(**clean, target, true);
            return;
        }
        Log::Info("No clean screw of type " + data->itemId + " found for dust removal");
    }
    // Reached when no screw is dusty or when all of them are, since a clean twin would have been
    // taken above. The first two in scan order form the pair, and dust only selects the log line
    // and the instruction.
    ItemControllerBase& first = *_allScrews[0];
    ItemControllerBase& second = *_allScrews[1];
    const bool dust = Dusty(first) || Dusty(second);
    Log::Info((dust ? "MergeTutorialWindow: Found mergeable pair with dust - "
                    : "MergeTutorialWindow: Found normal mergeable pair - ") +
              first.GetItemData()->itemId);
    ChoosePair(first, second, dust);
}

void MergeTutorialWindow::ChoosePair(ItemControllerBase& source, ItemControllerBase& target, bool dusty) {
    _sourceScrew = &source;
    _targetScrew = &target;
    if (_instructionText)
        _instructionText->SetText(dusty ? _dustMergeText : _normalMergeText);
    // Called by its qualified name because this class overrides SetupHole with an empty body; a
    // plain call would place no holes. Both refs must be set first, as the targets are read from
    // them.
    DragTutorialWindow::SetupHole();
}

void MergeTutorialWindow::OnMergeCompleted(const std::string& resultItemId) {
    if (!IsActiveAndEnabled() || _tutorialCompleted)
        return;
    Log::Info("MergeTutorialWindow: Merge completed signal received for " + resultItemId);
    // The hand and the holes still belong to the old pair, which the merge may have used up, so
    // they stop before the new search.
    StopHandAnimation();
    StopHolePulse();
    StartRoutine(CheckAfterMerge());
}

lumi::Routine MergeTutorialWindow::CheckAfterMerge() {
    co_await lumi::WaitForSeconds(0.3f);
    FindAllScrewsOnBoard();
    SetupScrewPair();
    // Empty refs mean the search found too few screws and the completion is already under way.
    if (_tutorialCompleted || !_sourceScrew || !_targetScrew)
        co_return;
    co_await lumi::WaitForSeconds(0.2f);
    // Checked again because the step may have completed or a target may have gone during the
    // second wait.
    if (!_tutorialCompleted && CanStartHand())
        StartHandAnimation();
}

void MergeTutorialWindow::StartCompletion() {
    // The routine is started only on an active window; otherwise the flag keeps the request for
    // OnEnable.
    completionPending_ = !IsActiveAndEnabled();
    if (!completionPending_)
        StartRoutine(CompleteWhenDone());
}

lumi::Routine MergeTutorialWindow::CompleteWhenDone() {
    co_await lumi::WaitForSeconds(0.5f);
    // Several merges in quick succession can each start this routine; the first to get here sends
    // the completion and the others leave.
    if (_tutorialCompleted)
        co_return;
    _tutorialCompleted = true;
    Log::Info("MergeTutorialWindow: Dispatching tutorial completed signal");
    SendCompletion();
}
