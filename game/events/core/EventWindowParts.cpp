#include "game/events/core/EventWindowParts.h"

#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/AudioManager.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace EventWindowParts {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Color kDimColor{0.08f, 0.04f, 0.14f, 0.62f};
constexpr Color kShadowColor{0.05f, 0.02f, 0.1f, 0.55f};
constexpr Color kTitleColor{1, 0.9f, 0.55f, 1};
constexpr Color kCloseColor{0.86f, 0.33f, 0.36f, 1};

}  // namespace

Frame Build(Object& parent, const std::string& id, Vec2 panelSize, Color panelColor,
            const std::string& title) {
    Frame frame;
    frame.root = parent.CreateChild(id);
    frame.root->Rect().Stretch();
    Object* dim = frame.root->CreateChild("Dim");
    dim->Rect().Stretch();
    AddImage(*dim, "", kDimColor, true);
    Object* shadow = AddChild(*frame.root, "Shadow", kCenter, {0, -10}, panelSize + Vec2{16, 24});
    AddImage(*shadow, "panel:shadow", kShadowColor);
    frame.panel = AddChild(*frame.root, "Panel", kCenter, {0, 0}, panelSize);
    AddImage(*frame.panel, "panel:rounded", panelColor, true);
    Label(*frame.panel, "Title", {0, -24}, {panelSize.x - 160, 64}, 44, kTitleColor, title);

    Object* close = AddChild(*frame.panel, "CloseButton", {0, 1}, {18, -18}, {64, 64});
    AddImage(*close, "shape:circle", kCloseColor, true);
    Object* cross = AddChild(*close, "Cross", kCenter, {}, {36, 36});
    AddImage(*cross, "emoji:✖️", Color::White())->SetPreserveAspect(true);
    frame.closeButton = close->AddComponent<lumi::Button>();
    frame.closeButton->SetPressScale(0.9f);
    return frame;
}

lumi::RtlText* Label(Object& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize, Color color,
                     const std::string& text) {
    Object* object = AddChild(parent, name, kTop, at, size);
    lumi::RtlText* label = AddText(*object, fontSize, color);
    label->SetAutoSize(true);
    label->SetAutoSizeRange(fontSize / 2, fontSize);
    label->SetText(text);
    return label;
}

lumi::Button* PillButton(Object& parent, const std::string& name, float bottom, Vec2 size, Color color,
                         lumi::RtlText** label) {
    Object* object = AddChild(parent, name, {0.5f, 0}, {0, bottom}, size);
    AddImage(*object, "button:pill", color, true);
    Object* caption = object->CreateChild("Label");
    caption->Rect().Stretch({14, 4}, {14, 0});
    lumi::RtlText* text = AddText(*caption, 34, Color::White());
    text->SetAutoSize(true);
    text->SetAutoSizeRange(18, 34);
    if (label)
        *label = text;
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.94f);
    return button;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
}

void PlayEffect(Object& effect, float seconds) {
    StopEffect(&effect);
    effect.SetActive(true);
    effect.Rect().SetLocalScale({0.5f, 0.5f});
    lumi::Tweens::Scale(effect.Rect(), 1.f, 0.35f).SetEase(lumi::Ease::OutBack);
    lumi::Ref<Object> shown(&effect);
    lumi::DelayedCalls::After(
        seconds,
        [shown] {
            if (shown)
                shown->SetActive(false);
        },
        &effect);
}

void StopEffect(Object* effect) {
    if (!effect)
        return;
    lumi::DelayedCalls::CancelAll(effect);
    lumi::Tween::KillAll(effect);
    effect->Rect().SetLocalScale({1, 1});
    effect->SetActive(false);
}

}  // namespace EventWindowParts
