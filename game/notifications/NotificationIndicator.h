#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/notifications/NotificationEvents.h"

namespace lumi {
class Image;
class Object;
class RtlText;
}  // namespace lumi

// A red dot on a button for one badge id, and the count when asked (up to 99, then "99+"). It
// shows the last announced state once it is built and follows the announcements after; from time to
// time the dot pulses twice while it shows.
class NotificationIndicator : public lumi::Component {
public:
    std::string notificationId;
    NotificationEvents::EventType eventType = NotificationEvents::EventType::None;
    bool showCount = false;
    lumi::Ref<lumi::Object> redCircleObject;
    lumi::Ref<lumi::RtlText> countText;
    lumi::Ref<lumi::Image> countBackground;
    bool enableBlobAnimation = true;
    float minInterval = 3;
    float maxInterval = 7;
    float blobScale = 1.25f;
    float blobDuration = 0.35f;

    void MarkAsSeen();
    bool IsAnimating() const { return isAnimating; }

protected:
    void AddListeners() override;
    void Start() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    void ShowState(bool hasNewContent);
    void ShowCount(int count);
    void SchedulePulse();
    lumi::Routine PulseTwice();
    lumi::Routine Pulse();

    lumi::Vec2 baseScale{1, 1};
    bool isAnimating = false;
    int scheduledTweenId = -1;
};
