#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/orders/rewards/RewardData.h"

namespace lumi {
class Object;
class RectTransform;
class RtlText;
class Slider;
}  // namespace lumi

// The bar at the top of the main window: coins, gems, energy (with its bar and, below the
// maximum, the countdown to the next point) and the level with its XP bar and the XP collected
// within the level. It mirrors PlayerProgress through the change signals and makes each change
// seen: the number pops and flashes green when it grows and red when it shrinks, and a level-up
// enlarges the level and shows the level-up effect. Until the bar has been on screen for a frame,
// changes (the loading of a saved game among them) show their value without any effect. Its
// three counter icons are the fly-to targets "Coin", "Gem" and "Energy".
//
// Every part is optional (the icons are needed for the fly-to targets); the bar's template sets
// them before the bar first shows.
class StatusBarUI : public lumi::Component {
public:
    lumi::Ref<lumi::RtlText> levelText;
    lumi::Ref<lumi::Slider> levelProgressBar;
    lumi::Ref<lumi::RtlText> xpText;
    lumi::Ref<lumi::Object> levelUpEffect;  // shown for a moment at a level-up
    lumi::Ref<lumi::RtlText> coinsText;
    lumi::Ref<lumi::RtlText> gemsText;
    lumi::Ref<lumi::Object> coinsIcon;
    lumi::Ref<lumi::Object> gemsIcon;
    lumi::Ref<lumi::RtlText> energyText;
    lumi::Ref<lumi::Slider> energyProgressBar;
    lumi::Ref<lumi::Object> energyIcon;
    lumi::Ref<lumi::Object> energyTimerContainer;
    lumi::Ref<lumi::RtlText> energyTimerText;

    float animationDuration = 0.3f;
    float scaleMultiplier = 1.2f;
    lumi::Color positiveColor{0, 1, 0, 1};
    lumi::Color negativeColor{1, 0, 0, 1};
    lumi::Color levelBarFillColor{1, 0.92156863f, 0.015686275f, 1};
    lumi::Color levelBarBackgroundColor{0.5f, 0.5f, 0.5f, 1};
    lumi::Color energyBarFillColor{0, 0, 1, 1};
    lumi::Color energyBarBackgroundColor{0.5f, 0.5f, 0.5f, 1};
    lumi::Vec2 vectorOne{1, 1};  // the rest scale popped counters return to

    // Re-reads every value from PlayerProgress.
    void RefreshAllValues();
    void ForceRefresh() { RefreshAllValues(); }

    void UpdateCoins(int amount);
    void UpdateGems(int amount);
    void UpdateEnergy(int amount);
    void UpdateLevel(int level);
    // Takes the total XP; shows the XP collected since the current level's threshold.
    void UpdateXP(int xp);

    // Pops one counter as a rise ("coins", "gems", "energy") or plays the level-up ("level"); the
    // name in any case. Other names do nothing.
    void AnimateElement(const std::string& elementName);
    void TestAnimation(const std::string& elementName) { AnimateElement(elementName); }

    // Shows the countdown to the next energy point while energy is below its maximum.
    void UpdateEnergyTimerDisplay();
    // The countdown's text, seconds first: "05:04" for 4 min 5.7 s.
    static std::string FormatEnergyCountdown(float remainingSeconds);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCoinsChanged(int coins);
    void OnGemsChanged(int gems);
    void OnEnergyChanged(int energy);
    void OnShownBalanceChanged(RewardData::RewardType type);
    void OnLevelChanged(int level, int xp);

    bool PlaysChangeEffects() const;
    void AnimateValue(lumi::RtlText* text, lumi::Object* icon, bool isIncrease);
    void Pop(lumi::RectTransform& rect);
    void AnimateLevelUp();
    void ShowLevelProgress();
    void ShowBarValue(lumi::Slider* bar, float value);
    void ColourBar(lumi::Slider* bar, lumi::Color fill, lumi::Color background);
    void RegisterTargets();
    lumi::Routine EnergyCountdown();

    int currentCoins = 0;
    int currentGems = 0;
    int currentEnergy = 0;
    int currentLevel = 0;
    int currentXP = 0;
    // Change effects play from this frame on: the one after the bar started (-1 before).
    int64_t effectsFromFrame_ = -1;
};
