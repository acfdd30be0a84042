/*
 * Puts together the frame of an event window from the shared scene builders and plays the click
 * sound for its buttons.
 */
#include "game/events/core/EventWindowParts.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/board/audio/AudioManager.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"

namespace EventWindowParts {
namespace {

constexpr lumi::Color kTitleColor{1, 0.88f, 0.5f, 1};

}  // namespace

Frame Build(lumi::Object& parent, const std::string& id, lumi::Vec2 panelSize, lumi::Color panelColor,
            const std::string& title) {
    const WindowPanel window = AddWindowPanel(parent, id, panelSize, panelColor);
    AddWindowTitle(*window.panel, title, 44, kTitleColor);
    // The values fill Frame by position, so they must follow its field order: root, panel, close
    // button.
    return {window.root, window.panel, AddCloseButton(*window.panel)};
}

void PlayClick() {
    // Without an audio manager the click is silent.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
}

}  // namespace EventWindowParts
