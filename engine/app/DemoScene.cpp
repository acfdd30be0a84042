// The demo screen the executable shows until the game defines BuildGameScene: a rounded panel
// with a Persian line, a button that plays a sound and an emoji that can be dragged about.
// It lives alone in this file so that it goes away whole once the game takes over.
#include <array>
#include <string_view>

#include "engine/app/GameHook.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"

namespace lumi {
namespace {

constexpr std::string_view kClickSound = "ButtonClick";

// Follows the pointer while it is dragged.
class Draggable : public Component, public IBeginDragHandler, public IDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& event) override { Rect().SetPosition(Rect().Position() + event.delta); }
};

Object* AddBox(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object* object = parent->CreateChild(name);
    object->Rect().Place(anchor, position, size);
    return object;
}

Image* AddImage(Object* object, const char* sprite, const char* color) {
    Image* image = object->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(Color::FromHex(color));
    return image;
}

void AddLabel(Object* parent, const char* text, int size, const char* color) {
    Object* object = parent->CreateChild("Label");
    object->Rect().Stretch();
    auto* label = object->AddComponent<RtlText>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(Color::FromHex(color));
    label->SetAlignment({HorizontalAlignment::Center, VerticalAlignment::Middle});
}

void PlayClick() {
    if (const AudioClip* clip = Audio::Clip(kClickSound))
        Audio::Effects().PlayOneShot(*clip);
}

}  // namespace

__attribute__((weak)) void PrepareGame() {}

__attribute__((weak)) void BuildGameScene(Scene& scene) {
    const std::array<std::string_view, 1> sounds{kClickSound};
    Audio::SynthesiseSounds(sounds);

    Object* canvas = scene.CreateObject("DemoCanvas");
    canvas->AddComponent<Canvas>();
    Object* background = canvas->CreateChild("Background");
    background->Rect().Stretch();
    AddImage(background, "", "#2b2340")->SetRaycastTarget(false);

    AddImage(AddBox(canvas, "Shadow", {0.5f, 0.5f}, {6, 194}, {640, 380}), "panel:shadow", "#000000");
    Object* panel = AddBox(canvas, "Panel", {0.5f, 0.5f}, {0, 200}, {620, 360});
    AddImage(panel, "panel:rounded", "#fdf3e1");
    // A zero-width non-joiner keeps "می" apart from "خواهم"; the Western 3 shows as a Persian digit.
    AddLabel(AddBox(panel, "Line", {0.5f, 1}, {0, -40}, {560, 130}), "می\u200cخواهم 3 سکه بگیرم!", 48,
             "#3b2f2f");

    Object* button = AddBox(panel, "SoundButton", {0.5f, 0}, {0, 50}, {340, 100});
    AddImage(button, "button:pill", "#ff8a3d");
    auto* click = button->AddComponent<Button>();
    click->SetPressScale(0.94f);
    click->OnClick().AddListener(PlayClick);
    AddLabel(button, "پخش صدا", 40, "#ffffff");

    Object* bolt = AddBox(canvas, "Bolt", {0.5f, 0.5f}, {0, -260}, {200, 200});
    AddImage(bolt, "emoji:🔩", "#ffffff")->SetPreserveAspect(true);
    bolt->AddComponent<Draggable>();
    AddLabel(AddBox(canvas, "Hint", {0.5f, 0.5f}, {0, -430}, {600, 80}), "پیچ را بکشید و رها کنید", 34,
             "#d9cdf2");
}

}  // namespace lumi
