#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

// Gives an element a tooltip on tap: a tap asks for the bubble with this text and icon, pointing
// at the element (which needs a hit-target graphic on it or below it). The tooltip is asked to
// hide when the element is disabled or destroyed.
class TooltipTrigger : public lumi::Component, public lumi::IPointerClickHandler {
public:
    std::string tooltipText = "This is a tooltip message";
    std::string tooltipIcon;  // a sprite name; "" for none
    // Marks the tap as used, for handlers further up that check it.
    bool blockClickPropagation = false;

    void OnPointerClick(lumi::PointerEventData& event) override { HandleClick(event); }

protected:
    // Also runs when the element is destroyed.
    void OnDisable() override;

private:
    void HandleClick(lumi::PointerEventData& event);
};
