/*
 * Shows one badge id's state and count on a button and makes the dot pulse. Wiring subscribes to
 * the hub and then reads the cache once, so an indicator made after the announcement still starts
 * right. The pulse runs apart from that: a delayed call starts the routine if the dot is visible
 * and then schedules the next call, until the indicator is destroyed.
 */
#include "game/notifications/NotificationIndicator.h"

#include "engine/clock/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/notifications/NotificationManager.h"

void NotificationIndicator::AddListeners() {
    if (eventType != NotificationEvents::EventType::None)
        NotificationEvents::RegisterEventType(notificationId, eventType);
    NotificationEvents::OnNotificationStateChanged.Add(this, [this](const std::string& id, bool hasNew) {
        if (id == notificationId)
            ShowState(hasNew);
    });
    NotificationEvents::OnNotificationCountChanged.Add(this, [this](const std::string& id, int count) {
        if (id == notificationId && showCount)
            ShowCount(count);
    });
    // Without a cache the indicator starts with the dot off and a count of 0, and waits for the
    // next announcement.
    const NotificationManager* cache = NotificationManager::Instance();
    ShowState(cache && cache->HasNewContent(notificationId));
    ShowCount(cache ? cache->GetNotificationCount(notificationId) : 0);
}

void NotificationIndicator::Start() {
    // Taken before any pulse runs, since each pulse multiplies this scale and returns to it.
    if (redCircleObject)
        baseScale = redCircleObject->Rect().LocalScale();
    if (enableBlobAnimation && redCircleObject)
        SchedulePulse();
}

void NotificationIndicator::RemoveListeners() {
    NotificationEvents::OnNotificationStateChanged.Remove(this);
    NotificationEvents::OnNotificationCountChanged.Remove(this);
}

void NotificationIndicator::OnDestroy() {
    // -1 means that no call is pending.
    if (scheduledTweenId != -1)
        lumi::DelayedCalls::Cancel(scheduledTweenId);
    if (redCircleObject)
        lumi::Tween::KillAll(redCircleObject.Get());
}

void NotificationIndicator::MarkAsSeen() {
    NotificationEvents::MarkAsSeen(notificationId);
}

void NotificationIndicator::ShowState(bool hasNewContent) {
    if (redCircleObject)
        redCircleObject->SetActive(hasNewContent);
}

void NotificationIndicator::ShowCount(int count) {
    if (countText && showCount) {
        countText->GetObject().SetActive(count > 0);
        // 99 is written out, 100 becomes "99+".
        countText->SetText(count < 100 ? std::to_string(count) : "99+");
    }
    if (countBackground)
        countBackground->GetObject().SetActive(showCount && count > 0);
}

void NotificationIndicator::SchedulePulse() {
    const float wait = lumi::Random::Range(minInterval, maxInterval);
    lumi::Ref<NotificationIndicator> self(this);
    scheduledTweenId = lumi::DelayedCalls::After(
        wait,
        [self] {
            // The indicator may be gone by the time the call comes.
            if (!self)
                return;
            self->scheduledTweenId = -1;
            if (self->redCircleObject && self->redCircleObject->ActiveInHierarchy() && !self->isAnimating)
                self->StartRoutine(self->PulseTwice());
            // Scheduled again even when no pulse ran, or a hidden dot would not pulse once it
            // shows later. The wait counts from here, not from the pulse's end.
            self->SchedulePulse();
        },
        &GetObject());
}

lumi::Routine NotificationIndicator::PulseTwice() {
    isAnimating = true;
    co_await Pulse();
    co_await lumi::WaitForSeconds(0.1f);
    co_await Pulse();
    isAnimating = false;
}

lumi::Routine NotificationIndicator::Pulse() {
    const float half = blobDuration / 2;
    for (const bool up : {true, false}) {
        for (float elapsed = 0; elapsed < half; elapsed += lumi::Time::DeltaTime()) {
            if (!redCircleObject)
                co_return;
            const float t = half > 0 ? elapsed / half : 1;
            const auto eased =
                static_cast<float>(lumi::EvaluateEase(up ? lumi::Ease::OutQuad : lumi::Ease::InQuad, t));
            // With a blobScale of 1.25, halfway up OutQuad gives 0.75 and a scale of 1 + 0.25 *
            // 0.75 = 1.1875; halfway down InQuad gives 0.25 and 1.25 - 0.25 * 0.25 = 1.1875.
            const float scale = up ? 1 + (blobScale - 1) * eased : blobScale - (blobScale - 1) * eased;
            redCircleObject->Rect().SetLocalScale(baseScale * scale);
            co_await lumi::NextFrame();
        }
    }
    // The loop stops short of the last step, so the exact scale is put back here.
    if (redCircleObject)
        redCircleObject->Rect().SetLocalScale(baseScale);
}
