/*
 * Compares the combined state before and after one flag changes and sends the scene only the
 * differences.
 */
#include "engine/app/PauseState.h"

#include "engine/core/Scene.h"

namespace lumi {

template <class Change>
void PauseState::Apply(Scene& scene, Change change) {
    const bool wasPaused = Paused(), wasFocused = Focused();
    change();
    // Losing focus sends focus false, then pause true. Minimising a focused window sends only the
    // pause, because Focused() ignores minimised_.
    if (wasFocused && !Focused())
        scene.SendApplicationFocus(false);
    if (wasPaused != Paused())
        scene.SendApplicationPause(Paused());
    if (!wasFocused && Focused())
        scene.SendApplicationFocus(true);
}

void PauseState::SetMinimised(Scene& scene, bool minimised) {
    Apply(scene, [&] { minimised_ = minimised; });
}

void PauseState::SetFocused(Scene& scene, bool focused) {
    Apply(scene, [&] { focused_ = focused; });
}

void PauseState::SetScriptPaused(Scene& scene, bool paused) {
    Apply(scene, [&] { scriptPaused_ = paused; });
}

}  // namespace lumi
