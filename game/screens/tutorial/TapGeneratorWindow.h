#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/screens/tutorial/TutorialWindowBase.h"

class ItemControllerBase;

// Spotlights the first generator on the board (one that makes items on a tap: not a transmuter
// or a chest, which only count as generators) with a tapping hand. The veil swallows touches
// but the hole lets a tap through to the generator. Every generator use while the window is
// shown counts, on any generator; the fourth sets the game state "HasThreeScrews" at once and
// completes the window 0.5 s later. The instruction counts the taps still to go: a "{0}" in
// its text is the number of them.
class TapGeneratorWindow : public TutorialWindowBase {
public:
    int _requiredTaps = 4;
    lumi::Ref<ItemControllerBase> _targetGenerator;

    TapGeneratorWindow();

    int TapsLeft() const { return _tapCounter; }
    void OnGeneratorUsed(const std::string& generatorId);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void FindTarget() override;
    lumi::Object* TargetTransform() const override;
    std::string SetupWarning() const override { return ""; }

private:
    void ShowTapsLeft();

    int _tapCounter = 0;
};
