/*
 * Mirrors the player's balances and level in texts and bars. Signal handlers and the full refresh
 * share the Update methods, which store what is shown and write it out; coins, gems and energy
 * first pass through ShownBalances. The handlers compare the stored value with the new one to
 * decide whether an effect plays and in which colour. Awake subscribes, Start colours the bars,
 * fills in the values and sets the frame from which effects play, and a routine keeps the energy
 * countdown current.
 */
#include "game/screens/hud/StatusBarUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/time/TimeManager.h"
#include "game/orders/rewards/ShownBalances.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Color;
using lumi::Object;
using lumi::Signals;
using lumi::Tween;

namespace {

// Texts are optional, so a missing one is skipped while the caller still keeps its stored number.
void ShowNumber(lumi::RtlText* text, int value) {
    if (text)
        text->SetText(std::to_string(value));
}

}  // namespace

// Subscribing here rather than in Start means changes that arrive before Start are already shown,
// without effects. The listener key is this, which OnDestroy uses to unsubscribe.
void StatusBarUI::Awake() {
    Signals::Get<GameSignals::CoinsChangedSignal>().AddListener(this,
                                                                [this](int coins) { OnCoinsChanged(coins); });
    Signals::Get<GameSignals::GemsChangedSignal>().AddListener(this,
                                                               [this](int gems) { OnGemsChanged(gems); });
    Signals::Get<GameSignals::EnergyChangedSignal>().AddListener(
        this, [this](int energy) { OnEnergyChanged(energy); });
    Signals::Get<GameSignals::LevelChangedSignal>().AddListener(
        this, [this](int level, int xp) { OnLevelChanged(level, xp); });
    Signals::Get<GameSignals::XPChangedSignal>().AddListener(this, [this](int xp, int) { UpdateXP(xp); });
    Signals::Get<GameSignals::StatusBarUpdateSignal>().AddListener(this, [this] { RefreshAllValues(); });
    // This signal names only the kind of reward, so its handler reads the balance from
    // PlayerProgress.
    Signals::Get<ShownBalances::ChangedSignal>().AddListener(this, [this](RewardData::RewardType type) {
        OnShownBalanceChanged(type);
    });
    Signals::Get<GameSignals::StatusBarAnimateSignal>().AddListener(
        this, [this](const std::string& name) { AnimateElement(name); });
}

// The callbacks capture this, so a signal added in Awake needs its removal here; one left behind
// would call into a destroyed component.
void StatusBarUI::OnDestroy() {
    Signals::Get<GameSignals::CoinsChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::GemsChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::EnergyChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::LevelChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::XPChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::StatusBarUpdateSignal>().RemoveListener(this);
    Signals::Get<ShownBalances::ChangedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::StatusBarAnimateSignal>().RemoveListener(this);
}

void StatusBarUI::Start() {
    RegisterTargets();
    ColourBar(levelProgressBar.Get(), levelBarFillColor, levelBarBackgroundColor);
    ColourBar(energyProgressBar.Get(), energyBarFillColor, energyBarBackgroundColor);
    RefreshAllValues();
    StartRoutine(EnergyCountdown());
    // If Start runs in frame 120, changes in that frame are silent and effects begin with frame
    // 121.
    effectsFromFrame_ = lumi::Time::FrameCount() + 1;
}

// The icons are read once, from Start, so they must be set by then. These names are singular,
// unlike the "coins" and "gems" that AnimateElement takes.
void StatusBarUI::RegisterTargets() {
    UITargetRegistry* registry = UITargetRegistry::Instance();
    if (!registry) {
        lumi::Log::Warning("[StatusBarUI] No UI target registry: rewards cannot fly to the counters");
        return;
    }
    registry->RegisterTarget("Energy", energyIcon.Get());
    registry->RegisterTarget("Coin", coinsIcon.Get());
    registry->RegisterTarget("Gem", gemsIcon.Get());
}

// The bar's fill image, and its child "Background" when it has one.
void StatusBarUI::ColourBar(lumi::Slider* bar, Color fill, Color background) {
    if (!bar)
        return;
    // Fill and background are looked up separately, so a bar that lacks one still gets the colour
    // of the other.
    if (lumi::RectTransform* fillRect = bar->FillRect()) {
        if (auto* image = fillRect->GetObject().GetComponent<lumi::Image>())
            image->SetColor(fill);
    }
    if (Object* backgroundObject = bar->GetObject().Find("Background")) {
        if (auto* image = backgroundObject->GetComponent<lumi::Image>())
            image->SetColor(background);
    }
}

// Each pass reads the remaining time anew instead of counting down by itself, so a late tick
// delays the text but adds no lasting error.
lumi::Routine StatusBarUI::EnergyCountdown() {
    while (true) {
        UpdateEnergyTimerDisplay();
        co_await lumi::WaitForSeconds(1);
    }
}

// ---- Values

void StatusBarUI::RefreshAllValues() {
    // Goes through the Update methods, not the handlers, so no number pops or flashes. The bars
    // may still glide once effects are on.
    UpdateCoins(PlayerProgress::GetCoins());
    UpdateGems(PlayerProgress::GetGems());
    UpdateEnergy(PlayerProgress::GetEnergy());
    UpdateLevel(PlayerProgress::CurrentLevel());
    UpdateXP(PlayerProgress::CurrentXP());
    UpdateEnergyTimerDisplay();
}

// The counters show the balances less what is still flying to them.
void StatusBarUI::UpdateCoins(int amount) {
    // Stores the shown number, not the balance: with 20 of 120 coins still flying, this is 100.
    // OnCoinsChanged relies on that when it compares.
    currentCoins = ShownBalances::Shown(RewardData::RewardType::Coins, amount);
    ShowNumber(coinsText.Get(), currentCoins);
}

void StatusBarUI::UpdateGems(int amount) {
    currentGems = ShownBalances::Shown(RewardData::RewardType::Gems, amount);
    ShowNumber(gemsText.Get(), currentGems);
}

void StatusBarUI::UpdateEnergy(int amount) {
    currentEnergy = ShownBalances::Shown(RewardData::RewardType::Energy, amount);
    ShowNumber(energyText.Get(), currentEnergy);
    // The bar's value comes straight from PlayerProgress; neither amount nor the shown number
    // feeds it.
    ShowBarValue(energyProgressBar.Get(), PlayerProgress::EnergyPercentage());
}

void StatusBarUI::UpdateLevel(int level) {
    currentLevel = level;
    ShowNumber(levelText.Get(), level);
    ShowLevelProgress();
}

// The argument is only stored. Text and bar are read from PlayerProgress, so it must already hold
// the new XP when this runs.
void StatusBarUI::UpdateXP(int xp) {
    currentXP = xp;
    ShowNumber(xpText.Get(), PlayerProgress::XPProgressForCurrentLevel());
    ShowLevelProgress();
}

void StatusBarUI::ShowLevelProgress() {
    ShowBarValue(levelProgressBar.Get(), PlayerProgress::LevelProgress());
}

// Glides the bar to the value; before the bar plays effects it is set at once.
void StatusBarUI::ShowBarValue(lumi::Slider* bar, float value) {
    if (!bar)
        return;
    if (!PlaysChangeEffects()) {
        bar->SetValue(value);
        return;
    }
    // The glide outlasts this call and the slider may go away meanwhile, so both callbacks check a
    // Ref instead of keeping the raw pointer.
    lumi::Ref<lumi::Slider> target(bar);
    Tween::To<float>([target] { return target ? target->Value() : 0.f; },
                     [target](float v) {
                         if (target)
                             target->SetValue(v);
                     },
                     value, animationDuration)
        .SetTarget(&GetObject());
}

// There are three outcomes: below the maximum with a running timer the countdown is shown and
// rewritten, at the maximum it is hidden, and below the maximum without a timer or manager it
// stays as it was.
void StatusBarUI::UpdateEnergyTimerDisplay() {
    const bool belowMax = PlayerProgress::GetEnergy() < PlayerProgress::GetMaxEnergy();
    Object* container = energyTimerContainer.Get();
    TimeManager* time = TimeManager::Instance();
    if (belowMax && time && time->HasTimer(PlayerProgress::ENERGY_TIMER_ID)) {
        if (container && !container->ActiveSelf())
            container->SetActive(true);
        if (lumi::RtlText* text = energyTimerText.Get())
            text->SetText(FormatEnergyCountdown(time->GetRemainingTime(PlayerProgress::ENERGY_TIMER_ID)));
    } else if (container && !belowMax) {
        container->SetActive(false);
    }
}

std::string StatusBarUI::FormatEnergyCountdown(float remainingSeconds) {
    // A timer that has run past its end gives 0 here, and so "00:00", not a negative time.
    const double remaining = std::max(0.0, static_cast<double>(remainingSeconds));
    const int minutes = static_cast<int>(std::floor(remaining / 60));
    // Fractions are dropped, so 59.9 s gives "59:00". Minutes are not wrapped into hours: 3725 s
    // is 62 min 5 s and gives "05:62".
    const int seconds = static_cast<int>(std::floor(remaining)) % 60;
    return lumi::Format("{0:00}:{1:00}", seconds, minutes);
}

// ---- Signals

// A counter plays its change when the value it shows changes.
void StatusBarUI::OnCoinsChanged(int coins) {
    // Must be read before UpdateCoins overwrites it. Comparing shown numbers makes the effect wait
    // for the reward to land: if 20 coins are added but still flying, 100 stays 100 and nothing
    // plays; once they land, 100 becomes 120 and the text flashes in positiveColor.
    const int shown = currentCoins;
    UpdateCoins(coins);
    if (PlaysChangeEffects() && currentCoins != shown)
        AnimateValue(coinsText.Get(), coinsIcon.Get(), shown < currentCoins);
}

void StatusBarUI::OnGemsChanged(int gems) {
    const int shown = currentGems;
    UpdateGems(gems);
    if (PlaysChangeEffects() && currentGems != shown)
        AnimateValue(gemsText.Get(), gemsIcon.Get(), shown < currentGems);
}

void StatusBarUI::OnEnergyChanged(int energy) {
    const int shown = currentEnergy;
    UpdateEnergy(energy);
    if (PlaysChangeEffects() && currentEnergy != shown)
        AnimateValue(energyText.Get(), energyIcon.Get(), shown < currentEnergy);
    // The change may have crossed the maximum, so the countdown is shown or hidden now instead of
    // at the routine's next tick.
    UpdateEnergyTimerDisplay();
}

// Passes the full balance on; the Update method behind each handler takes off what is still
// flying. Coins and Currency share the coin counter, and other types have no counter here.
void StatusBarUI::OnShownBalanceChanged(RewardData::RewardType type) {
    switch (type) {
        case RewardData::RewardType::Coins:
        case RewardData::RewardType::Currency:
            OnCoinsChanged(PlayerProgress::Coins());
            break;
        case RewardData::RewardType::Gems:
            OnGemsChanged(PlayerProgress::Gems());
            break;
        case RewardData::RewardType::Energy:
            OnEnergyChanged(PlayerProgress::Energy());
            break;
        default:
            break;
    }
}

void StatusBarUI::OnLevelChanged(int level, int xp) {
    // Compared before UpdateLevel replaces currentLevel. Only a rise is celebrated; the same or a
    // lower level just updates the display.
    if (currentLevel < level && PlaysChangeEffects())
        AnimateLevelUp();
    UpdateLevel(level);
    UpdateXP(xp);
}

// ---- Effects

bool StatusBarUI::PlaysChangeEffects() const {
    // The first test matters: without it the initial -1 would count as a frame already passed and
    // effects would play before Start.
    return effectsFromFrame_ >= 0 && lumi::Time::FrameCount() >= effectsFromFrame_;
}

void StatusBarUI::AnimateElement(const std::string& elementName) {
    std::string name = elementName;
    // std::tolower is undefined for negative values, which a plain char can hold, hence the
    // unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "coins" && coinsIcon)
        AnimateValue(coinsText.Get(), coinsIcon.Get(), true);
    else if (name == "gems" && gemsIcon)
        AnimateValue(gemsText.Get(), gemsIcon.Get(), true);
    else if (name == "energy" && energyIcon)
        AnimateValue(energyText.Get(), energyIcon.Get(), true);
    else if (name == "level")
        AnimateLevelUp();
}

// The text (and icon) pop; the text flashes to the colour of the change and back to the colour
// it had when the flash began.
void StatusBarUI::AnimateValue(lumi::RtlText* text, Object* icon, bool isIncrease) {
    if (text) {
        Pop(text->Rect());
        const Color base = text->GetColor();
        const Color flash = isIncrease ? positiveColor : negativeColor;
        lumi::Ref<lumi::RtlText> target(text);
        // An amount of 0 is the base colour and 1 the full flash. Everything is captured by value
        // because the tween calls this after AnimateValue has returned.
        auto tint = [target, base, flash](float amount) {
            if (target)
                target->SetColor(Color::Lerp(base, flash, amount));
        };
        // Quick to colour, slower to fade: with the default 0.3 s duration, 0.09 s up and 0.21 s
        // back. It runs alongside the pop, as a sequence of its own.
        Tween::Sequence()
            .Append(Tween::Value(0.f, 1.f, animationDuration * 0.3f, tint))
            .Append(Tween::Value(1.f, 0.f, animationDuration * 0.7f, tint))
            .SetTarget(&text->GetObject());
    }
    if (icon)
        Pop(icon->Rect());
}

// By default grows to 1.2 in 0.15 s and shrinks back in another 0.15 s. It ends at vectorOne, not
// at the scale it found, so a pop that starts during another still aims for the normal size.
void StatusBarUI::Pop(lumi::RectTransform& rect) {
    const float half = animationDuration * 0.5f;
    Tween::Sequence()
        .Append(lumi::Tweens::Scale(rect, vectorOne * scaleMultiplier, half))
        .Append(lumi::Tweens::Scale(rect, vectorOne, half))
        .SetTarget(&rect.GetObject());
}

// Unlike Pop, returns the text to the scale it had at the start, and takes a fixed 1 s whatever
// animationDuration is. Text and effect are independent, so either may be missing.
void StatusBarUI::AnimateLevelUp() {
    if (lumi::RtlText* text = levelText.Get()) {
        lumi::RectTransform& rect = text->Rect();
        const lumi::Vec2 scale = rect.LocalScale();
        Tween::Sequence()
            .Append(lumi::Tweens::Scale(rect, scale * 1.5f, 0.5f))
            .Append(lumi::Tweens::Scale(rect, scale, 0.5f))
            .SetTarget(&rect.GetObject());
    }
    if (Object* effect = levelUpEffect.Get()) {
        effect->SetActive(true);
        // The effect may be destroyed before the delayed call runs, so the call holds a Ref and
        // checks it.
        lumi::Ref<Object> shown(effect);
        lumi::DelayedCalls::After(
            2,
            [shown] {
                if (shown)
                    shown->SetActive(false);
            },
            &GetObject());
    }
}
