/*
 * Runs a full-screen countdown that ends in one of two ways and reports which through a callback.
 * Create builds the object and leaves it inactive, Begin fixes the deadline and shows it, and
 * Update compares the time with that deadline. Running out and closing early both go through End,
 * where running_ lets only the first of them count.
 */
#include "engine/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Deadline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"

namespace lumi {
namespace {

constexpr Color kPanelColor{0.04f, 0.04f, 0.07f, 0.94f};
constexpr Color kButtonColor{1, 1, 1, 0.18f};

RtlText* AddLabel(Object& parent, const char* name, const std::string& text, int fontSize) {
    Object* object = parent.CreateChild(name);
    auto* label = object->AddComponent<RtlText>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment({HorizontalAlignment::Center, VerticalAlignment::Middle});
    // The text must not take the press: the close button's label covers the whole button and would
    // otherwise catch it first.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

AdOverlay* AdOverlay::Create(Scene& scene, float seconds, std::function<void(bool watched)> onEnd) {
    Object* root = scene.CreateObject("RewardedAd");
    root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    AdOverlay* overlay = root->AddComponent<AdOverlay>(seconds, std::move(onEnd));
    root->SetActive(false);
    return overlay;
}

void AdOverlay::Awake() {
    // The panel is a hit target over the whole screen: nothing below it can be touched.
    Object* panel = GetObject().CreateChild("Panel");
    panel->Rect().Stretch();
    panel->AddComponent<Image>()->SetColor(kPanelColor);

    AddLabel(*panel, "Title", "تبلیغ", 72)->Rect().Place({0.5f, 0.5f}, {0, 90}, {600, 120});
    countdown_ = AddLabel(*panel, "Countdown", "", 44);
    countdown_->Rect().Place({0.5f, 0.5f}, {0, -40}, {600, 80});

    Object* close = panel->CreateChild("CloseButton");
    close->Rect().Place({0, 1}, {40, -40}, {220, 96});
    auto* background = close->AddComponent<Image>();
    background->SetSprite("panel:rounded");
    background->SetColor(kButtonColor);
    close->AddComponent<Button>()->OnClick().AddListener([this] { CloseEarly(); });
    AddLabel(*close, "Label", "بستن", 40)->Rect().Stretch();
}

// Writes through countdown_, which Awake fills, so Awake must have run before this.
void AdOverlay::Begin() {
    endTime_ = DeadlineAfter(seconds_);
    running_ = true;
    ShowCountdown();
    GetObject().SetActive(true);
}

int AdOverlay::SecondsLeft() const {
    const double left = running_ ? endTime_ - Time::GameTime() : seconds_;
    // Rounding up shows 5 for 4.2 seconds left. The tolerance is taken off first, so that a
    // remainder a hair above 3 shows 3 and not 4, and the lower bound keeps a passed deadline at
    // 0.
    return std::max(0, static_cast<int>(std::ceil(left - kDeadlineTolerance)));
}

void AdOverlay::Update() {
    if (!running_)
        return;
    if (DeadlineReached(endTime_)) {
        End(true);
        return;
    }
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    // The right-to-left text shows the digits as Persian digits.
    countdown_->SetText(std::to_string(SecondsLeft()) + " ثانیه");
}

void AdOverlay::End(bool watched) {
    if (!running_)
        return;
    // Cleared before the callback, so a close that comes during or after it returns at the check
    // above and onEnd_ is not called twice.
    running_ = false;
    Object::Destroy(&GetObject());
    if (onEnd_)
        onEnd_(watched);
}

}  // namespace lumi
