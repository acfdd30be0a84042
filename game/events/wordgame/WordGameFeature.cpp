/*
 * Plugs the word game into the registries for data assets, event controllers and windows, so each
 * can create its part on demand.
 */
#include "game/events/wordgame/WordGameFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/events/managers/EventControllers.h"
#include "game/events/wordgame/WordGameRewardTrack.h"
#include "game/events/wordgame/WordGameWindowTemplate.h"
#include "game/events/wordgame/WordGuessingController.h"
#include "game/events/wordgame/WordGuessingDefinition.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/screens/windows/ScreenIds.h"

void WordGameFeature::Register() {
    // The name has to match the "kind" in the track's JSON, or the asset won't be read as this
    // class.
    DataAssetKinds::Register<WordGameRewardTrack>("WordGameRewardTrack");
    Lumivale::Events::EventControllers::Register<Lumivale::Events::WordGuessingDefinition,
                                                 Lumivale::Events::WordGuessingController>();
    GameWindowTemplates::Add(ScreenIds::WordGuessingWindow, BuildWordGameWindow);
}
