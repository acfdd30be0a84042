#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/events/managers/EventManager.h"
#include "game/events/wordgame/WordGuessingController.h"
#include "tests/game/support/ServiceTest.h"

namespace word_test {

// The game's event manager started on a fixed clock, with the word game controller of the
// built-in event; Play sets today's word.
class WordGameFixture : public ServiceTest {
protected:
    WordGameFixture() {
        time = AddTimeManager();
        time->Initialize();
        events = scene.CreateObject("EventManager")->AddComponent<Lumivale::Events::EventManager>();
        events->Initialize();
        game = events->GetEventController<Lumivale::Events::WordGuessingController>("daily_word_game");
    }

    // Today's word becomes `word` (a list of that one word), with a fresh day of tries.
    void Play(const std::string& word) {
        auto definition = std::dynamic_pointer_cast<Lumivale::Events::WordGuessingDefinition>(game->Definition());
        definition->loadedWords = {word};
        game->InitializeDailyWord();
    }

    TimeManager* time = nullptr;
    Lumivale::Events::EventManager* events = nullptr;
    std::shared_ptr<Lumivale::Events::WordGuessingController> game;
};

}  // namespace word_test
