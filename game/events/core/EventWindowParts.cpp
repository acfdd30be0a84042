#include "game/events/core/EventWindowParts.h"

#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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
    return {window.root, window.panel, AddCloseButton(*window.panel)};
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
}

void PlayEffect(lumi::Object& effect, float seconds) {
    StopEffect(&effect);
    effect.SetActive(true);
    effect.Rect().SetLocalScale({0.5f, 0.5f});
    lumi::Tweens::Scale(effect.Rect(), 1.f, 0.35f).SetEase(lumi::Ease::OutBack);
    lumi::Ref<lumi::Object> shown(&effect);
    lumi::DelayedCalls::After(
        seconds,
        [shown] {
            if (shown)
                shown->SetActive(false);
        },
        &effect);
}

void StopEffect(lumi::Object* effect) {
    if (!effect)
        return;
    lumi::DelayedCalls::CancelAll(effect);
    lumi::Tween::KillAll(effect);
    effect->Rect().SetLocalScale({1, 1});
    effect->SetActive(false);
}

}  // namespace EventWindowParts
