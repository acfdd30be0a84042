#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/events/wordgame/WordGuessingController.h"
#include "tests/game/events/EventRun.h"

namespace word_test {

// The word game controller of the built-in event; Play sets today's word.
class WordGameFixture : public EventRun {
protected:
    WordGameFixture() { game = Controller<Lumivale::Events::WordGuessingController>("daily_word_game"); }

    // Today's word becomes `word` (a list of that one word), with a fresh day of tries.
    void Play(const std::string& word) {
        auto definition = std::dynamic_pointer_cast<Lumivale::Events::WordGuessingDefinition>(game->Definition());
        definition->loadedWords = {word};
        game->InitializeDailyWord();
    }

    std::shared_ptr<Lumivale::Events::WordGuessingController> game;
};

}  // namespace word_test
