/*
 * Shows the daily word game and turns taps into guesses. LoadEvent finds the controller, takes
 * over its word length and tries, builds the cells and keys, and replays the day's saved guesses.
 * Typed letters gather in currentGuess and appear in currentRow until a submit hands them to the
 * controller, whose verdict colors the cells and keys. The controller's record stays the truth
 * about the day; the window holds just the unfinished guess and the row it is typed in. A win also
 * pays the streak reward from here.
 */
#include "game/events/wordgame/WordGuessingWindowController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/board/audio/PlaySfx.h"
#include "game/events/managers/EventManager.h"
#include "game/events/wordgame/WordGameMessages.h"
#include "game/events/wordgame/WordGuessingController.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/storage/save/Transaction.h"

using lumi::Format;
using lumi::Log;

namespace Lumivale::Events::UI {
namespace {

// Compares by squared distance rather than exact equality, so tiny float differences do not
// matter. A gap of 0.004 in one channel squares to 0.000016, far above the limit, and counts as
// another color.
bool SameColor(lumi::Color a, lumi::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// The letters of a text, each as its own UTF-8 text.
std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> letters;
    // Goes by decoded letters, as a Persian letter takes two bytes in UTF-8 and a split by bytes
    // would break it.
    for (char32_t letter : lumi::unicode::Decode(text)) {
        std::string one;
        lumi::unicode::AppendUtf8(one, letter);
        letters.push_back(std::move(one));
    }
    return letters;
}

// Labels are optional: one that is not set is skipped, so callers need no test of their own.
void SetText(const lumi::Ref<lumi::RtlText>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

std::string FoundText(int tries, int streak) {
    return Format("در {0} حدس پیدا کردی!\nروزهای پیاپی: {1} 🔥", tries, streak);
}

}  // namespace

// Connects the window's fixed buttons; the keys of the drawn keyboard get their handlers in
// MakeKey. The checkmarks start hidden and are raised by UpdateRewardDisplay once a streak is
// known.
void WordGuessingWindowController::AddListeners() {
    if (submitButton)
        submitButton->OnClick().AddListener([this] { OnSubmitClicked(); });
    if (deleteButton)
        deleteButton->OnClick().AddListener([this] { OnDeleteClicked(); });
    if (closeButton)
        closeButton->OnClick().AddListener([this] { OnCloseClicked(); });
    for (RewardEntry& entry : rewardEntries) {
        if (entry.checkmark)
            entry.checkmark->SetActive(false);
        SetText(entry.amountText, std::to_string(entry.amount));
    }
}

void WordGuessingWindowController::Update() {
    // Runs once in 60 frames, about a second at 60 frames a second, because BuildProgressInfo
    // copies the record and judges the day's guesses again on each call.
    if (lumi::Time::FrameCount() % 60 == 0 && controller)
        UpdateTimerText(controller->BuildProgressInfo().timeUntilReset);
}

// The order matters: UpdateTitle sets wordLength and maxAttempts, which size the grid; the cells
// and keys must exist before LoadCurrentProgress paints them; UpdateUI comes last, as it reads the
// guess that loading has cleared. Without a controller a message is shown and nothing is built.
void WordGuessingWindowController::LoadEvent(const std::string& id) {
    EventManager* events = EventManager::Instance();
    controller = events ? events->GetEventController<WordGuessingController>(id) : nullptr;
    if (!controller) {
        SetText(feedbackText, "بازی حدس کلمه الان در دسترس نیست!");
        return;
    }
    UpdateTitle();
    InitializeGridAndKeyboard();
    LoadCurrentProgress();
    UpdateUI();
}

void WordGuessingWindowController::UpdateTitle() {
    // With a definition of another type the cast gives null, and the window keeps the sizes it
    // had.
    const auto* definition = dynamic_cast<const WordGuessingDefinition*>(controller->Definition().get());
    if (!definition)
        return;
    SetText(titleText, definition->displayName);
    wordLength = definition->wordLength;
    maxAttempts = definition->maxAttempts;
    SetText(wordLengthText, Format("{0}-حرفی", wordLength));
}

void WordGuessingWindowController::InitializeGridAndKeyboard() {
    if (gridContainer) {
        for (int i = 0; i < gridContainer->ChildCount(); ++i)
            lumi::Object::Destroy(gridContainer->Child(i));
        gridCells.clear();
        // One column per letter makes the cells wrap at the word's end: with five letters, cells 0
        // to 4 form the first row and 5 to 9 the second.
        if (auto* grid = gridContainer->GetComponent<lumi::GridLayoutGroup>())
            grid->SetConstraintCount(wordLength);
        // Without a cell template no row is made; Cell then returns null and the painting code
        // skips the grid.
        for (int row = 0; row < maxAttempts && cellTemplate; ++row) {
            std::vector<lumi::Ref<lumi::Object>> cells;
            for (int col = 0; col < wordLength; ++col) {
                lumi::Object* cell = cellTemplate(*gridContainer);
                cells.emplace_back(cell);
            }
            // The row must be in gridCells before it is cleared, because ClearCell finds its cells
            // there by row and column.
            gridCells.push_back(std::move(cells));
            for (int col = 0; col < wordLength; ++col)
                ClearCell(row, col);
        }
    }
    if (!keyboardContainer)
        return;
    for (int i = 0; i < keyboardContainer->ChildCount(); ++i)
        lumi::Object::Destroy(keyboardContainer->Child(i));
    // Both maps are emptied with the old keys, so a lookup by letter cannot return a key from an
    // earlier build.
    keyboardKeys.clear();
    keyImages.clear();
    auto addRow = [this](const char* name, float spacing) {
        lumi::Object* row = keyboardContainer->CreateChild(name);
        auto* layout = row->AddComponent<lumi::HorizontalLayoutGroup>();
        layout->SetSpacing(spacing);
        layout->SetChildAlignment(lumi::ChildAlignment::MiddleCenter);
        // The row places the keys but neither sizes nor stretches them, so they keep the size of
        // their template.
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        return row;
    };
    for (const std::string& keys : keyboardRows) {
        lumi::Object* row = addRow("KeyboardRow", 5);
        for (const std::string& letter : Letters(keys)) {
            // The letter is captured by value: the loop's own copy is gone by the time the key is
            // tapped.
            lumi::Object* key = MakeKey(*row, keyTemplate, letter, [this, letter] { OnKeyClicked(letter); });
            if (!key)
                continue;
            keyboardKeys[letter] = key->GetComponent<lumi::Button>();
            keyImages[letter] = key->GetComponent<lumi::Image>();
        }
    }
    lumi::Object* special = addRow("SpecialKeys", 10);
    // The two special keys use the ordinary template when there is no wide one.
    const Template& wide = specialKeyTemplate ? specialKeyTemplate : keyTemplate;
    // These two keys share their handlers with the window's own delete and submit buttons, and
    // UpdateUI switches each pair together.
    if (lumi::Object* key = MakeKey(*special, wide, "حذف", [this] { OnDeleteClicked(); }))
        backspaceButton = key->GetComponent<lumi::Button>();
    if (lumi::Object* key = MakeKey(*special, wide, "تایید", [this] { OnSubmitClicked(); }))
        enterButton = key->GetComponent<lumi::Button>();
}

// Returns null without a template, and the callers then store no key. The text, image and button
// are each optional; a key without a button shows its letter but does not react.
lumi::Object* WordGuessingWindowController::MakeKey(lumi::Object& row, const Template& made, const std::string& label,
                                                    std::function<void()> onClick) {
    if (!made)
        return nullptr;
    lumi::Object* key = made(row);
    key->SetName(label);
    if (auto* text = key->GetComponentInChildren<lumi::RtlText>(true))
        text->SetText(label);
    if (auto* image = key->GetComponent<lumi::Image>())
        image->SetColor(defaultKeyColor);
    if (auto* button = key->GetComponent<lumi::Button>())
        button->OnClick().AddListener(std::move(onClick));
    return key;
}

// Redraws the whole board from the controller's record, so it can run again at a later time.
// Letters typed but not submitted are dropped.
void WordGuessingWindowController::LoadCurrentProgress() {
    if (!controller) {
        Log::Error("[WordGameWindow] Controller is null!");
        return;
    }
    const WordGuessingProgressInfo info = controller->BuildProgressInfo();
    Log::Info(Format("[WordGameWindow] Loading progress | word: '{0}' | streak: {1}", info.todaysWord,
                     info.streakDays));
    UpdateRewardDisplay(info.streakDays);
    currentGuess.clear();
    for (int row = 0; row < static_cast<int>(gridCells.size()); ++row)
        for (int col = 0; col < static_cast<int>(gridCells[row].size()); ++col)
            ClearCell(row, col);
    // The key colors must go back to the default before the replay: UpdateKeyboardColors does not
    // lower a key's color, so one left from an earlier board would stay.
    for (auto& [letter, image] : keyImages)
        if (image)
            image->SetColor(defaultKeyColor);

    // Capped at the number of rows. BuildProgressInfo makes one verdict row per guess, so guesses
    // and guessResults share the index.
    const int tries = std::min(static_cast<int>(info.guesses.size()), maxAttempts);
    for (int row = 0; row < tries; ++row) {
        const std::vector<std::string> letters = Letters(info.guesses[row]);
        const std::vector<LetterState>& states = info.guessResults[row];
        // A saved guess may differ in length from the current word: letters past wordLength are
        // not drawn, and a letter without a verdict counts as Wrong.
        for (int col = 0; col < std::min(static_cast<int>(letters.size()), wordLength); ++col)
            UpdateCell(row, col, letters[col], col < static_cast<int>(states.size()) ? states[col] : LetterState::Wrong);
        UpdateKeyboardColors(info.guesses[row], states);
    }
    // The first free row: after two guesses, rows 0 and 1 are filled and typing goes on in row 2.
    currentRow = tries;

    if (info.isCompleted) {
        SetText(feedbackText, GetPersianSuccessMessage(info.attemptsUsed));
        ShowGameOver(FoundText(info.attemptsUsed, info.streakDays));
    } else if (info.isFailed) {
        SetText(feedbackText, "کلمه این بود: " + info.todaysWord);
        ShowGameOver("فردا دوباره امتحان کن!");
    } else {
        // The day is still open: the typing row is shown and the panel hidden, as it may be up
        // from an earlier load. With no tries yet the feedback line is the opening prompt,
        // otherwise the message for the tries used.
        if (currentRow < maxAttempts)
            UpdateCurrentRow();
        if (gameOverPanel)
            gameOverPanel->SetActive(false);
        SetText(feedbackText, tries == 0 ? Format("کلمهٔ {0} حرفی را حدس بزن!", wordLength)
                                         : GetPersianFeedbackMessage(info.attemptsUsed, maxAttempts));
    }
}

void WordGuessingWindowController::ShowGameOver(const std::string& result) {
    if (gameOverPanel)
        gameOverPanel->SetActive(true);
    SetText(resultText, result);
}

// Needs a controller; OnKeyClicked and OnSubmitClicked test for one before they call it.
bool WordGuessingWindowController::DayOver() const {
    const WordGuessingProgress& day = controller->Record();
    return day.isCompleted || day.isFailed;
}

int WordGuessingWindowController::TypedLength() const {
    // Counts letters, not bytes: five Persian letters are ten bytes of currentGuess.
    return static_cast<int>(lumi::unicode::Decode(currentGuess).size());
}

// To be called after each change to currentGuess or to the day's result, since the state of the
// buttons is worked out here and nowhere else.
void WordGuessingWindowController::UpdateUI() {
    if (!controller)
        return;
    const WordGuessingProgressInfo info = controller->BuildProgressInfo();
    SetText(attemptsText, Format("{0}/{1}", info.attemptsUsed, info.maxAttempts));
    SetText(streakText, Format("{0}", info.streakDays));
    UpdateTimerText(info.timeUntilReset);

    const bool playing = !info.isCompleted && !info.isFailed;
    // With five-letter words, submit opens at exactly five typed letters and delete at the first
    // one. Both close when the day is won or lost.
    const bool canSubmit = playing && TypedLength() == wordLength;
    const bool canDelete = playing && !currentGuess.empty();
    for (lumi::Button* button : {submitButton.Get(), enterButton.Get()})
        if (button)
            button->SetInteractable(canSubmit);
    for (lumi::Button* button : {deleteButton.Get(), backspaceButton.Get()})
        if (button)
            button->SetInteractable(canDelete);
    // The letter keys stay active on a full row; OnKeyClicked ignores the extra letter.
    for (auto& [letter, key] : keyboardKeys)
        if (key)
            key->SetInteractable(playing);
}

void WordGuessingWindowController::OnKeyClicked(const std::string& letter) {
    PlaySfx(AudioID::KeyClick);
    if (!controller || DayOver())
        return;
    // Refuses letters past the word's length and typing below the last row, so the guess fits its
    // cells.
    if (TypedLength() < wordLength && currentRow < maxAttempts) {
        currentGuess += letter;
        UpdateCurrentRow();
        UpdateUI();
    }
}

void WordGuessingWindowController::OnDeleteClicked() {
    PlaySfx(AudioID::ButtonClick);
    // The empty test is needed before pop_back, which has no defined result on an empty string.
    if (currentGuess.empty() || currentRow >= maxAttempts)
        return;
    // The last letter is removed in decoded form and the rest encoded again; dropping one byte
    // would leave half a letter behind.
    std::u32string letters = lumi::unicode::Decode(currentGuess);
    letters.pop_back();
    currentGuess.clear();
    for (char32_t letter : letters)
        lumi::unicode::AppendUtf8(currentGuess, letter);
    UpdateCurrentRow();
    UpdateUI();
}

// Repaints the full width of the row, not just the last letter, so that a deletion also empties
// the cell it frees. With three of five letters typed, cells 0 to 2 take the typing color and 3
// and 4 the empty one.
void WordGuessingWindowController::UpdateCurrentRow() {
    if (currentRow < 0 || currentRow >= static_cast<int>(gridCells.size()))
        return;
    const std::vector<std::string> typed = Letters(currentGuess);
    for (int col = 0; col < wordLength; ++col) {
        lumi::Object* cell = Cell(currentRow, col);
        if (!cell)
            continue;
        const bool filled = col < static_cast<int>(typed.size());
        PaintCell(*cell, filled ? typed[col] : "", filled ? kTypingColor : emptyColor);
    }
}

void WordGuessingWindowController::OnSubmitClicked() {
    PlaySfx(AudioID::ButtonClick);
    if (!controller)
        return;
    if (currentRow >= maxAttempts) {
        SetText(feedbackText, "دیگه فرصتی نمونده!");
        return;
    }
    if (TypedLength() != wordLength) {
        SetText(feedbackText, Format("کلمه باید {0} حرفی باشه", wordLength));
        return;
    }
    // A winning guess and its energy are one step, saved together.
    GuessResult result;
    Transaction::Run("word game guess", [&] {
        result = controller->MakeGuess(currentGuess);
        // MakeGuess has already raised the streak, so the value read here counts today: a first
        // win passes 1.
        if (result.isValid && result.isCorrect)
            AutoClaimReward(controller->Record().streakDays);
    });
    SetText(feedbackText, result.message);
    // A refused guess uses no row and stays typed, so the player can change it and submit again.
    if (!result.isValid)
        return;

    const std::vector<std::string> letters = Letters(result.guessedWord);
    // The cells and keys are colored while currentRow still points at the row just played; it
    // moves on further down.
    for (int col = 0; col < std::min(static_cast<int>(letters.size()), wordLength); ++col)
        UpdateCell(currentRow, col, letters[col],
                   col < static_cast<int>(result.letterStates.size()) ? result.letterStates[col] : LetterState::Wrong);
    UpdateKeyboardColors(result.guessedWord, result.letterStates);
    if (result.isCorrect) {
        const int streak = controller->Record().streakDays;
        ShowGameOver(FoundText(result.attemptsUsed, streak));
        // Shows the track as it stood before today's win. Today's checkmark is raised by the
        // callback in AutoClaimReward.
        UpdateRewardDisplay(streak - 1);
    } else if (result.attemptsLeft <= 0) {
        ShowGameOver("کلمه این بود: " + result.todaysWord + "\nروزهای پیاپی از دست رفت! فردا برگرد.");
        ResetRewardDisplay();
    }
    if (EventManager* events = EventManager::Instance())
        events->UpdateEventState(eventId);
    // Cleared before UpdateUI, which then switches submit and delete off for the new, empty row.
    currentGuess.clear();
    ++currentRow;
    // No typing row is opened after the last try or once the day is decided.
    if (currentRow < maxAttempts && !DayOver())
        UpdateCurrentRow();
    UpdateUI();
}

// Unlike ClearCell, which passes over a missing cell in silence, this logs one, because here a
// judged letter would not be shown.
void WordGuessingWindowController::UpdateCell(int row, int col, const std::string& letter, LetterState state) {
    lumi::Object* cell = Cell(row, col);
    if (!cell) {
        Log::Error(Format("[WordGameWindow] UpdateCell out of range: row={0}, col={1}", row, col));
        return;
    }
    PaintCell(*cell, letter, GetColorForState(state));
}

void WordGuessingWindowController::ClearCell(int row, int col) {
    if (lumi::Object* cell = Cell(row, col))
        PaintCell(*cell, "", emptyColor);
}

void WordGuessingWindowController::PaintCell(lumi::Object& cell, const std::string& letter, lumi::Color color) {
    if (auto* image = cell.GetComponent<lumi::Image>())
        image->SetColor(color);
    if (auto* text = cell.GetComponentInChildren<lumi::RtlText>(true))
        text->SetText(letter);
}

lumi::Color WordGuessingWindowController::GetColorForState(LetterState state) const {
    switch (state) {
    case LetterState::Wrong:
        return wrongColor;
    case LetterState::Present:
        return presentColor;
    case LetterState::Correct:
        return correctColor;
    }
    // Reached only by a value outside the three cases, since each of them returns.
    return defaultKeyColor;
}

// A key shows the best verdict its letter has had: Correct beats Present, and Present beats Wrong.
// The key's present color is the sole memory of that rank, so the three verdict colors must differ
// from each other. If a guess has a letter twice, once Correct and once Wrong, its key ends up
// Correct in either order.
void WordGuessingWindowController::UpdateKeyboardColors(const std::string& guess,
                                                        const std::vector<LetterState>& states) {
    const std::vector<std::string> letters = Letters(guess);
    for (size_t i = 0; i < letters.size() && i < states.size(); ++i) {
        auto found = keyImages.find(letters[i]);
        // A letter with no key on the keyboard is passed over.
        if (found == keyImages.end() || !found->second)
            continue;
        lumi::Image& image = *found->second;
        const lumi::Color now = image.GetColor();
        const bool correct = SameColor(now, correctColor);
        if (states[i] == LetterState::Correct)
            image.SetColor(correctColor);
        else if (states[i] == LetterState::Present && !correct)
            image.SetColor(presentColor);
        else if (states[i] == LetterState::Wrong && !correct && !SameColor(now, presentColor))
            image.SetColor(wrongColor);
    }
}

void WordGuessingWindowController::UpdateRewardDisplay(int streak) {
    const int steps = static_cast<int>(rewardEntries.size());
    if (steps == 0)
        return;
    const int count = std::clamp(streak, 0, steps);
    // With seven entries a streak of 3 checks the first three and fills the slider to 3 / 6 = 0.5;
    // streaks of 6 and more fill it. The lower bound of 1 avoids a division by zero when there is
    // a single entry.
    const float filled = std::clamp(static_cast<float>(count) / static_cast<float>(std::max(steps - 1, 1)), 0.f, 1.f);
    if (rewardSlider)
        rewardSlider->SetValueWithoutNotify(filled);
    for (int i = 0; i < steps; ++i)
        if (rewardEntries[i].checkmark)
            rewardEntries[i].checkmark->SetActive(i < count);
    Log::Info(Format("[WordGameWindow] Reward display – streak: {0} (clamped: {1}), slider: {2:P0}", streak, count,
                     filled));
}

// Pays the energy for the given streak and marks its step in the callback. Does nothing without
// reward entries or a reward manager.
void WordGuessingWindowController::AutoClaimReward(int streak) {
    const int steps = static_cast<int>(rewardEntries.size());
    RewardManager* rewards = RewardManager::Instance();
    if (steps == 0 || !rewards)
        return;
    // Streaks count from 1 and entries from 0. With seven entries, day 1 pays entry 0, and day 9
    // pays entry 6 again, so a long streak keeps earning the last reward.
    const int index = std::clamp(streak - 1, 0, steps - 1);
    const RewardEntry& entry = rewardEntries[static_cast<size_t>(index)];
    auto reward = std::make_shared<RewardData>();
    reward->type = RewardData::RewardType::Energy;
    reward->amount = entry.amount;
    if (entry.iconImage)
        reward->icon = entry.iconImage->Sprite();
    reward->description = Format("{0} انرژی", entry.amount);
    reward->source = "Event: " + eventId;
    // Under the canvas, which outlives this window: the energy lands even if the window closes.
    auto* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    lumi::Object* parent = canvas ? &canvas->GetObject() : &GetObject();
    // The reward starts from the entry's icon, or from the window itself when there is none.
    const lumi::Object& start = entry.iconImage ? entry.iconImage->GetObject() : GetObject();
    lumi::Ref<WordGuessingWindowController> self(this);
    // The callback may run after the window is gone, so it copies the index, amount and step count
    // instead of keeping the entry reference, and tests self before touching the window.
    rewards->ShowSingleClaimReward(reward, start, parent, [self, index, amount = entry.amount, steps] {
        if (EventManager* events = EventManager::Instance())
            events->UpdateEventState("daily_word_game");
        Log::Info(Format("[WordGameWindow] Auto-claimed reward #{0}: {1} energy", index + 1, amount));
        if (!self)
            return;
        if (self->rewardEntries[static_cast<size_t>(index)].checkmark)
            self->rewardEntries[static_cast<size_t>(index)].checkmark->SetActive(true);
        // The same fill that UpdateRewardDisplay gives for a streak of index + 1: entry 2 of seven
        // gives 3 / 6, and the last one gives 7 / 6, held at 1.
        if (self->rewardSlider)
            self->rewardSlider->SetValueWithoutNotify(std::clamp(
                static_cast<float>(index + 1) / static_cast<float>(std::max(steps - 1, 1)), 0.f, 1.f));
    });
}

// Leaves the track as a streak of zero would show it, to match the streak the controller has just
// set to zero on a loss.
void WordGuessingWindowController::ResetRewardDisplay() {
    if (rewardSlider)
        rewardSlider->SetValueWithoutNotify(0);
    for (RewardEntry& entry : rewardEntries)
        if (entry.checkmark)
            entry.checkmark->SetActive(false);
    Log::Info("[WordGameWindow] Reward display reset (loss).");
}

void WordGuessingWindowController::UpdateTimerText(lumi::TimeSpan duration) {
    if (!timerText)
        return;
    // Whole seconds, with a wait already past held at zero.
    const int64_t total = std::max<int64_t>(duration.Ticks() / lumi::TimeSpan::TicksPerSecond, 0);
    // Minutes and seconds are what remains under the next larger unit: 11,220 seconds are 3 hours
    // and 187 % 60 = 7 minutes. From one hour up the text has minutes and hours, from one minute
    // up seconds and minutes, and below that bare seconds.
    const int64_t hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    if (hours >= 1)
        timerText->SetText(Format("{0:D2}:{1}", minutes, hours));
    else if (total >= 60)
        timerText->SetText(Format("{0:D2}:{1}", seconds, minutes));
    else
        timerText->SetText(Format("{0}", seconds));
}

// Null for a letter without a key. The lookup uses find, as the index operator would add an empty
// entry and cannot be used in a const method.
lumi::Image* WordGuessingWindowController::KeyImage(const std::string& letter) const {
    auto found = keyImages.find(letter);
    return found == keyImages.end() ? nullptr : found->second.Get();
}

lumi::Button* WordGuessingWindowController::Key(const std::string& letter) const {
    auto found = keyboardKeys.find(letter);
    return found == keyboardKeys.end() ? nullptr : found->second.Get();
}

// The bounds check the painting methods rely on: a place outside the grid gives null. The row is
// tested before gridCells[row] is read for its width.
lumi::Object* WordGuessingWindowController::Cell(int row, int col) const {
    if (row < 0 || row >= static_cast<int>(gridCells.size()) || col < 0 ||
        col >= static_cast<int>(gridCells[row].size()))
        return nullptr;
    return gridCells[row][col].Get();
}

}  // namespace Lumivale::Events::UI
