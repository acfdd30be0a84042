#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/LocalDateTime.h"
#include "game/events/core/EventControllerOf.h"
#include "game/events/wordgame/GuessResult.h"
#include "game/events/wordgame/WordGuessingDefinition.h"
#include "game/events/wordgame/WordGuessingProgress.h"
#include "game/events/wordgame/WordGuessingProgressInfo.h"

namespace Lumivale::Events {

// The daily word game's rules. Each local day has one word of the definition's length, the same
// on every device (WordList); the player has maxAttempts tries of valid Persian letters, each
// judged letter by letter. Finding the word adds one to the streak (and raises the best
// streak); running out of tries sets the streak back to zero. Every accepted try is saved into
// customData and written to the event file at once. Nothing is claimed through the event
// manager: the word game window pays the streak rewards.
class WordGuessingController : public EventControllerOf<WordGuessingDefinition> {
public:
    void UpdateEvent(const lumi::LocalDateTime& now) override;
    bool CanClaim() override { return false; }
    std::shared_ptr<RewardData> ClaimReward() override { return nullptr; }
    std::any GetProgressInfo() override { return BuildProgressInfo(); }
    void OnEventStart() override;
    void OnEventEnd() override;
    void OnEventExpired() override;
    void ResetProgress() override;

    GuessResult MakeGuess(const std::string& guessWord);
    bool CanGuess() const;
    bool IsValidPersianWord(const std::string& word) const;
    // The verdict of each letter of a try against today's word: exact places first, then each
    // other letter takes the leftmost copy of it in the word not used yet.
    std::vector<LetterState> CalculateLetterStates(const std::string& guess) const;
    WordGuessingProgressInfo BuildProgressInfo() const;
    const WordGuessingProgress& Record() const { return guessingProgress; }

    void CheckDailyReset();
    void InitializeDailyWord();
    void SaveCustomData();

protected:
    const char* ControllerName() const override { return "WordGuessingController"; }
    void OnInitialized() override;

private:
    void CreateNewProgress();
    lumi::LocalDateTime Today() const;
    // Reads the record from customData; false when there is none to read.
    bool ReadRecord();

    WordGuessingProgress guessingProgress;
};

}  // namespace Lumivale::Events
