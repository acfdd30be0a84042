/*
 * Links each popup's screen id to the function that builds it, so a new popup here needs its own
 * line in Register.
 */
#include "game/screens/popups/PopupWindowsFeature.h"

#include "game/scene/GameWindowTemplates.h"
#include "game/screens/popups/ItemInfoWindowTemplate.h"
#include "game/screens/popups/OutOfEnergyWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"

void PopupWindowsFeature::Register() {
    GameWindowTemplates::Add(ScreenIds::InfoItemWindow, ItemInfoWindowTemplate::Build);
    GameWindowTemplates::Add(ScreenIds::OutOfEnergyWindow, OutOfEnergyWindowTemplate::Build);
}
