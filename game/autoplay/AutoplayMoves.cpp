#include "game/autoplay/AutoplayMoves.h"

#include <algorithm>

#include "engine/app/ShownScene.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::ShownObject;

namespace {

bool IsTutorialWindow(std::string_view window) {
    return std::find(ScreenIds::TutorialWindows.begin(), ScreenIds::TutorialWindows.end(), window) !=
           ScreenIds::TutorialWindows.end();
}

// Something of the window can be seen: a picture, a text or a target that is not faded out.
bool Shows(const lumi::ShownScene& scene, std::string_view window) {
    for (const ShownObject* object : scene.InWindow(window)) {
        if (object->alpha > 0.05f && (object->input || !object->sprite.empty() || !object->text.empty()))
            return true;
    }
    return false;
}

}  // namespace

PlayerMove AutoplayMoves::Next(const Situation& situation) {
    const std::vector<std::string>& windows = situation.scene.Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const std::string& window = *it;
        if (!Shows(situation.scene, window))
            continue;
        if (situation.memory.screen != window) {
            situation.memory.screen = window;
            situation.memory.screenSince = situation.now;
        }
        std::optional<PlayerMove> move;
        if (IsTutorialWindow(window))
            move = FollowSpotlight(situation, window);
        else if (window == ScreenIds::DialogueWindow)
            move = TalkOn(situation);
        else if (window == ScreenIds::HomeWindow)
            move = AtHome(situation);
        else if (window == ScreenIds::MainWindow)
            move = PlayBoard(situation);
        else
            move = CloseOrContinue(situation, window);
        if (move)
            return *move;
        // A spotlight that shows nothing to follow only dims: the screen below is played. Any
        // other window holds the screens below it.
        if (!IsTutorialWindow(window))
            return PlayerMove::Wait("nothing to do in " + window);
    }
    return PlayerMove::Wait("no screen to play");
}
