/*
 * Turns taps and disabling into tooltip signals, without touching the bubble itself.
 */
#include "game/screens/tooltips/TooltipTrigger.h"

#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"

void TooltipTrigger::HandleClick(lumi::PointerEventData& event) {
    if (!tooltipText.empty())
        lumi::Signals::Get<ShowTooltipSignal>().Dispatch(tooltipText, &GetObject(), tooltipIcon);
    // Also reached when the text is empty and nothing was shown.
    if (blockClickPropagation)
        event.Use();
}

void TooltipTrigger::OnDisable() {
    lumi::Signals::Get<HideTooltipSignal>().Dispatch();
}
