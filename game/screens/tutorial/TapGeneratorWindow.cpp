/*
 * Counts generator uses down from _requiredTaps and completes the step when none are left.
 * OnPropertiesSet fills _tapCounter, each GeneratorUsedSignal lowers it through OnGeneratorUsed,
 * and ShowTapsLeft writes the remainder into the instruction.
 */
#include "game/screens/tutorial/TapGeneratorWindow.h"

#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/TextBase.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/screens/tutorial/TutorialBoardScan.h"
#include "game/screens/tutorial/TutorialManager.h"

TapGeneratorWindow::TapGeneratorWindow()
    : TutorialWindowBase("TapGeneratorWindow", "Tap the generator to create new items!") {}

void TapGeneratorWindow::OnPropertiesSet() {
    _tapCounter = _requiredTaps;
    TutorialWindowBase::OnPropertiesSet();
    // Comes after the base call, so the text with the count is the last one written here.
    ShowTapsLeft();
}

// The last tap's count stays up while the window closes.
void TapGeneratorWindow::ShowTapsLeft() {
    // _tutorialText is the format string, so a {0} in it becomes the number of taps left.
    if (_instructionText && _tapCounter > 0)
        _instructionText->SetText(lumi::Format(_tutorialText, _tapCounter));
}

void TapGeneratorWindow::AddListeners() {
    TutorialWindowBase::AddListeners();
    lumi::Signals::Get<GeneratorUsedSignal>().AddListener(
        this, [this](const std::string& generatorId) { OnGeneratorUsed(generatorId); });
}

void TapGeneratorWindow::RemoveListeners() {
    TutorialWindowBase::RemoveListeners();
    lumi::Signals::Get<GeneratorUsedSignal>().RemoveListener(this);
}

void TapGeneratorWindow::FindTarget() {
    _targetGenerator.Reset();
    for (ItemControllerBase* item : TutorialBoardScan()) {
        // A generator that makes items on a tap, not a special item that only counts as one.
        if (dynamic_cast<const GeneratorItemData*>(item->GetItemData())) {
            // The first match in scan order wins. An item without data is skipped, since a
            // dynamic_cast of null gives null.
            _targetGenerator = item;
            return;
        }
    }
}

lumi::Object* TapGeneratorWindow::TargetTransform() const {
    return _targetGenerator ? &_targetGenerator->GetObject() : nullptr;
}

void TapGeneratorWindow::OnGeneratorUsed(const std::string& /*generatorId*/) {
    if (!IsActiveAndEnabled() || _tutorialCompleted)
        return;
    // The id is ignored, so any generator counts, not just the spotlighted one. With three taps
    // required the counter goes 2, 1, 0: the first two uses update the text and return, the third
    // goes on.
    --_tapCounter;
    ShowTapsLeft();
    if (_tapCounter > 0)
        return;
    // The state is set at once on the last tap, ahead of the 0.5 s delay before completion.
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->SetGameState("HasThreeScrews", true);
    StopHandAnimation();
    StopHolePulse();
    StartRoutine(CompleteTutorialDelayed(0.5f));
}
