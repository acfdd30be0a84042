/*
 * Puts CanGuess in place of CanClaim as the question behind a yes-or-no badge.
 */
#pragma once

#include "game/events/wordgame/WordGuessingController.h"
#include "game/notifications/FlagNotificationProvider.h"

// The badge "daily_word_game": today's word can still be guessed.
class WordGuessingNotificationProvider
    : public FlagNotificationProvider<Lumivale::Events::WordGuessingController> {
public:
    // The first string is the badge id, the last the event id; they are equal here but serve
    // different lookups.
    WordGuessingNotificationProvider()
        : FlagNotificationProvider("daily_word_game", NotificationEvents::EventType::SpecialEvent,
                                   "daily_word_game") {}

protected:
    bool Test(Lumivale::Events::WordGuessingController& words) const override { return words.CanGuess(); }
};
