/*
 * Adds the tooltip trigger at run time, so a template only attaches this component.
 */
#include "game/screens/hud/GemIcon.h"

#include "engine/core/Object.h"
#include "game/screens/tooltips/TooltipTrigger.h"

void GemIcon::Start() {
    auto* trigger = GetObject().AddComponent<TooltipTrigger>();
    trigger->tooltipText = kTooltipText;
    trigger->tooltipIcon = gemIconSprite;
}
