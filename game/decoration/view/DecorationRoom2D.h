#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Event.h"
#include "game/decoration/core/DecorationRuntimeData.h"
#include "game/decoration/view/DecorationObject2D.h"

class RoomColorFill;

// The room picture's decorations and its fill level: the highest `progressValue` among the
// decorations shown in colour, not a sum. Showing a bought decoration animates the fill to that
// level and then celebrates it (burst, sound, dialogue); loading a room shows its bought ones.
class DecorationRoom2D : public lumi::Component {
public:
    std::string roomId;
    std::string roomName;
    std::vector<DecorationObject2D> decorationObjects;
    float delayBetweenDecorations = 0.2f;
    bool animateOnLoad = false;
    lumi::Ref<RoomColorFill> roomColorFill;
    std::map<std::string, size_t> decorationDict;  // id -> index in decorationObjects
    std::vector<std::string> visibleDecorations;   // in the order they were shown

    // Shows a decoration in colour (nothing for an unknown or shown one); animated, its effects
    // and dialogue follow the fill.
    void ShowDecoration(const std::string& decorationId, bool animate);
    void LoadPurchasedDecorationsNewSystem(const std::vector<DecorationRuntimeData>& decorations);
    float CalculateMaxProgress() const;
    void BuildDecorationDictionary();
    bool IsShown(const std::string& decorationId) const;

    // The celebration of a bought decoration has ended: its effects have played, with a dialogue
    // opened or not; or its fill was stopped before it ended (no dialogue then).
    lumi::Event<std::string, bool> OnPurchasePresented;

protected:
    void Awake() override;

private:
    lumi::Routine ShowOneByOne(std::vector<std::string> ids);
    void ShowAgain(const std::string& decorationId);
    DecorationObject2D* Entry(const std::string& decorationId);

    std::string presenting_;  // the decoration whose animated fill runs, "" for none
};
