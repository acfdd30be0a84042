#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/screens/tutorial/DragTutorialWindow.h"

class ItemControllerBase;

// Teaches merging: two holes over a pair of "screw_1" items (a dusty one as the target when a
// clean twin can be dropped on it) and a hand that drags the one onto the other. 0.3 s after
// every merge on the board it looks again and spotlights the next pair, its hand 0.2 s later,
// until at most one such screw is left; then it completes 0.5 s later.
class MergeTutorialWindow : public DragTutorialWindow {
public:
    std::string _normalMergeText = "Drag one screw onto another to merge them!";
    std::string _dustMergeText = "Merge screws to remove the dust effect!";
    std::string _screwItemId = "screw_1";
    lumi::Ref<ItemControllerBase> _sourceScrew;
    lumi::Ref<ItemControllerBase> _targetScrew;
    std::vector<lumi::Ref<ItemControllerBase>> _allScrews;

    MergeTutorialWindow();

    bool IsScrewItem(const ItemControllerBase& item) const;
    void OnMergeCompleted(const std::string& resultItemId);

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void FindTarget() override;
    // The holes are set up with the pair.
    void SetupHole() override {}
    void OnEnable() override;
    lumi::Object* FirstTarget() const override;
    lumi::Object* SecondTarget() const override;
    std::string SetupWarning() const override { return "MergeTutorialWindow: Source or target screw not found!"; }

private:
    void FindAllScrewsOnBoard();
    void SetupScrewPair();
    void ChoosePair(ItemControllerBase& source, ItemControllerBase& target, bool dusty);
    lumi::Routine CheckAfterMerge();
    lumi::Routine CompleteWhenDone();
    void StartCompletion();

    bool completionPending_ = false;  // found too few screws before the window showed
};
