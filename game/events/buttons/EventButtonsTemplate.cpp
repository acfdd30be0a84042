/*
 * Creates the two round event buttons of the window, both through AddButton, which joins the
 * picture, the click and the red dot. A click only dispatches a ShowWindowSignal with the window's
 * id, so the buttons need no link to the windows they open. The season button then also gets the
 * target component.
 */
#include "game/events/buttons/EventButtonsTemplate.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/events/seasonpass/SeasonPassUITarget.h"
#include "game/notifications/NotificationIndicator.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kSize{88, 88};
constexpr float kLeft = 32;
// The tops lie 102 apart; with buttons 88 high this leaves a gap of 14. A change to kSize has to
// be matched here.
constexpr float kLoginTop = -276;
constexpr float kSeasonTop = -378;
constexpr Color kLoginColor{0.3f, 0.55f, 0.85f, 1};
constexpr Color kSeasonColor{0.55f, 0.33f, 0.75f, 1};
constexpr Color kDotColor{0.92f, 0.18f, 0.2f, 1};

Object* AddButton(Object& window, const std::string& name, float top, Color color, const char* emoji,
                  const char* windowId, const char* badgeId) {
    Object* object = AddChild(window, name, {0, 1}, {kLeft, top}, kSize);
    AddImage(*object, "shape:circle", color, true);
    Object* icon = AddChild(*object, "Icon", {0.5f, 0.5f}, {}, {56, 56});
    AddImage(*icon, emoji, Color::White())->SetPreserveAspect(true);
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    // Copied into a string that the listener owns, so the click does not depend on the caller's
    // pointer.
    const std::string id = windowId;
    button->OnClick().AddListener([id] { lumi::Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(id); });

    Object* dot = AddChild(*object, "RedDot", {1, 1}, {4, 4}, {26, 26});
    AddImage(*dot, "shape:circle", kDotColor);
    // Hidden from the start; the NotificationIndicator below gets the dot as redCircleObject and
    // badgeId as the notification it stands for.
    dot->SetActive(false);
    auto* indicator = object->AddComponent<NotificationIndicator>();
    indicator->notificationId = badgeId;
    indicator->redCircleObject = dot;
    return object;
}

}  // namespace

void EventButtonsTemplate::Build(Object& window) {
    AddButton(window, "DailyRewardButton", kLoginTop, kLoginColor, "emoji:🎁", ScreenIds::DailyRewardWindow,
              "daily_rewards");
    Object* season = AddButton(window, "SeasonPassWindowButton", kSeasonTop, kSeasonColor, "emoji:🏆",
                               ScreenIds::SeasonPassWindow, "season_pass");
    // The stars of completed orders fly to the season-pass target: it lives with the season.
    auto* target = season->AddComponent<SeasonPassUITarget>();
    target->registerOnStart = false;
}
