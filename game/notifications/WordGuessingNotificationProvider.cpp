/*
 * Looks up the word controller by its event id and turns CanGuess into a badge with a count of 1
 * or 0, or none without the controller.
 */
#include "game/notifications/WordGuessingNotificationProvider.h"

#include "game/events/managers/EventManager.h"
#include "game/events/wordgame/WordGuessingController.h"

std::optional<EventNotificationProvider::Badge> WordGuessingNotificationProvider::Query(
    Lumivale::Events::EventManager& events) {
    auto words = events.GetEventController<Lumivale::Events::WordGuessingController>("daily_word_game");
    if (!words)
        return std::nullopt;
    const bool canGuess = words->CanGuess();
    return Badge{canGuess, canGuess ? 1 : 0};
}
