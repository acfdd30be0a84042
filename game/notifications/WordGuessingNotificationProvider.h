#pragma once

#include "game/notifications/EventNotificationProvider.h"

// The badge "daily_word_game": today's word can still be guessed. Also announced once it has
// started.
class WordGuessingNotificationProvider : public EventNotificationProvider {
public:
    WordGuessingNotificationProvider()
        : EventNotificationProvider("daily_word_game", NotificationEvents::EventType::SpecialEvent,
                                    "daily_word_game") {
        updateAtStart = true;
    }

protected:
    std::optional<Badge> Query(Lumivale::Events::EventManager& events) override;
};
