/*
 * Adds two home commands to the input-script system. Both go the way a player's action would,
 * through the window signal or pointer events, so the normal handlers run.
 */
#include "game/decoration/home/HomeScriptSteps.h"

#include "engine/app/ScriptCommands.h"
#include "engine/app/ScriptContext.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/decoration/indicator/DecorationIndicator.h"
#include "game/decoration/indicator/DecorationIndicatorManager.h"
#include "game/screens/windows/ScreenIds.h"

namespace {

bool OpenHome(lumi::ScriptContext&, const lumi::ScriptLine& line) {
    // The step takes no arguments; false is returned for a line that has some.
    if (!line.args.empty())
        return false;
    lumi::Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::HomeWindow);
    return true;
}

bool BuyDecoration(lumi::ScriptContext& context, const lumi::ScriptLine& line) {
    if (!line.args.empty())
        return false;
    const DecorationIndicatorManager* indicators = context.GetScene().FindFirst<DecorationIndicatorManager>();
    const DecorationIndicator* card = indicators ? indicators->CurrentIndicator() : nullptr;
    if (!card) {
        // A missing card is reported but still answers true, since the line itself was well
        // formed; false is kept for wrong arguments.
        context.Error("no buy card is shown; skipped");
        return true;
    }
    // The position is read once, so press and release land on the same point even if the card
    // moves.
    const lumi::Vec2 centre = card->Rect().Position();
    context.PointerDown(centre);
    context.PointerUp(centre, 1);
    return true;
}

}  // namespace

void HomeScriptSteps::Register() {
    lumi::ScriptCommands::Register("open-home", "open-home", OpenHome);
    lumi::ScriptCommands::Register("buy-decoration", "buy-decoration", BuyDecoration);
}
