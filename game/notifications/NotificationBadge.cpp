/*
 * Builds the dot hidden and ties it to a new indicator, which from then on decides when it shows.
 */
#include "game/notifications/NotificationBadge.h"

#include "engine/core/Object.h"
#include "game/notifications/NotificationIndicator.h"
#include "game/scene/UiBuilders.h"

namespace {

constexpr lumi::Color kRed{0.93f, 0.2f, 0.24f, 1};
constexpr lumi::Vec2 kTopRight{1, 1};
constexpr float kDotSize = 26;

}  // namespace

NotificationIndicator* AddNotificationBadge(lumi::Object& button, const std::string& id) {
    // The offset is half the dot's size, 26 / 2 = 13 units left and down from the corner.
    lumi::Object* dot = AddChild(button, "RedDot", kTopRight, {-kDotSize / 2, -kDotSize / 2}, {kDotSize, kDotSize});
    AddImage(*dot, "shape:circle", kRed);
    dot->SetActive(false);
    auto* indicator = button.AddComponent<NotificationIndicator>();
    indicator->notificationId = id;
    indicator->redCircleObject = dot;
    return indicator;
}
