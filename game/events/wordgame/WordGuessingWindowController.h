#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/TimeSpan.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"
#include "game/events/core/EventState.h"

namespace lumi {
class Button;
class Image;
class Object;
class RtlText;
class Slider;
}  // namespace lumi

namespace Lumivale::Events {
class WordGuessingController;
}

namespace Lumivale::Events::UI {

// One step of the streak reward track: the energy it pays and its look.
struct RewardEntry {
    lumi::Ref<lumi::Image> iconImage;
    lumi::Ref<lumi::RtlText> amountText;
    lumi::Ref<lumi::Object> checkmark;
    int amount = 0;
};

// The daily word game's window ("WordGuessingWindow"): a grid of one row of letter cells per try,
// coloured by the letters' verdicts; an on-screen Persian keyboard whose keys take the best
// verdict their letter has had today; the tries used, the streak and the time to the next word;
// and the streak reward track, whose step of the new streak is paid (energy popping out of the
// step, credited by the reward manager) when the day's word is found. All rules are the
// controller's; the window keeps only the word being typed and the row it goes in, so every
// opening shows the day as stored.
class WordGuessingWindowController : public lumi::WindowController {
public:
    using Template = std::function<lumi::Object*(lumi::Object& parent)>;

    lumi::Ref<lumi::Object> gridContainer;
    Template cellTemplate;  // an image with a text inside
    lumi::Ref<lumi::Object> keyboardContainer;
    Template keyTemplate;         // a button with an image and a text inside
    Template specialKeyTemplate;  // the delete and submit keys; the key template when unset
    lumi::Ref<lumi::RtlText> titleText, attemptsText, timerText, feedbackText, streakText, wordLengthText,
        resultText;
    lumi::Ref<lumi::Button> submitButton, deleteButton, closeButton;
    lumi::Ref<lumi::Object> gameOverPanel;
    lumi::Ref<lumi::Slider> rewardSlider;
    std::vector<RewardEntry> rewardEntries;

    lumi::Color emptyColor{0.18f, 0.18f, 0.18f, 1};
    lumi::Color wrongColor{0.58f, 0.58f, 0.6f, 1};
    lumi::Color presentColor{0.71f, 0.63f, 0.21f, 1};
    lumi::Color correctColor{0.39f, 0.55f, 0.32f, 1};
    lumi::Color defaultKeyColor{0.81f, 0.81f, 0.82f, 1};
    static constexpr lumi::Color kTypingColor{0.3f, 0.5f, 0.8f, 0.5f};

    std::vector<std::string> keyboardRows{"ضصثقفغعهخحجچ", "شسیبلاتنمکگظط", "ژزرذدپو./؟"};
    std::string eventId = "daily_word_game";

    void LoadEvent(const std::string& id);
    void OnKeyClicked(const std::string& letter);
    void OnDeleteClicked();
    void OnSubmitClicked();
    void OnCloseClicked() { RequestClose(); }
    void UpdateUI();
    void UpdateCell(int row, int col, const std::string& letter, LetterState state);
    void UpdateKeyboardColors(const std::string& guess, const std::vector<LetterState>& states);
    void UpdateCurrentRow();
    void UpdateRewardDisplay(int streak);
    void AutoClaimReward(int streak);
    void ResetRewardDisplay();
    void UpdateTimerText(lumi::TimeSpan duration);
    lumi::Color GetColorForState(LetterState state) const;

    const std::string& CurrentGuess() const { return currentGuess; }
    int CurrentRow() const { return currentRow; }
    lumi::Image* KeyImage(const std::string& letter) const;
    lumi::Button* Key(const std::string& letter) const;
    lumi::Object* Cell(int row, int col) const;
    lumi::Button* EnterButton() const { return enterButton.Get(); }
    lumi::Button* BackspaceButton() const { return backspaceButton.Get(); }

protected:
    void AddListeners() override;
    void OnPropertiesSet() override { LoadEvent(eventId); }
    void Update() override;

private:
    void UpdateTitle();
    void InitializeGridAndKeyboard();
    void LoadCurrentProgress();
    void ShowGameOver(const std::string& result);
    void ClearCell(int row, int col);
    static void PaintCell(lumi::Object& cell, const std::string& letter, lumi::Color color);
    bool DayOver() const;
    int TypedLength() const;
    lumi::Object* MakeKey(lumi::Object& row, const Template& made, const std::string& label,
                          std::function<void()> onClick);

    std::shared_ptr<WordGuessingController> controller;
    std::vector<std::vector<lumi::Ref<lumi::Object>>> gridCells;
    std::map<std::string, lumi::Ref<lumi::Button>> keyboardKeys;
    std::map<std::string, lumi::Ref<lumi::Image>> keyImages;
    lumi::Ref<lumi::Button> enterButton;
    lumi::Ref<lumi::Button> backspaceButton;
    std::string currentGuess;
    int currentRow = 0;
    int wordLength = 5;
    int maxAttempts = 6;
};

}  // namespace Lumivale::Events::UI
