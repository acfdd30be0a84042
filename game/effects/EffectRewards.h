#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/orders/rewards/RewardData.h"

namespace lumi {
class Object;
}  // namespace lumi

// How the special items and the bubble show what the player gains or pays on the board: icons
// that fly through the reward manager, each crediting its reward as it lands (a spend credits
// nothing). Without a reward manager or a canvas to show them on, no icon is shown and the
// rewards are credited at once.
class EffectRewards {
public:
    using Rewards = std::vector<std::shared_ptr<RewardData>>;

    // The icons appear at their screen points under `canvas` and fly; `onDone` runs once, when
    // every icon has landed (at once when none is shown).
    static void FlyIn(Rewards rewards, std::vector<lumi::Vec2> screenPoints, lumi::Object* canvas,
                      std::function<void()> onDone);
    // The screen point of a UI target ("Coin", "Gem"); `fallback` when none is registered.
    static lumi::Vec2 TargetPoint(const std::string& key, lumi::Vec2 fallback);
    // The object's centre on the screen.
    static lumi::Vec2 ScreenPoint(const lumi::Object& object);
    // The canvas an object is drawn on, or none.
    static lumi::Object* CanvasOf(const lumi::Object& object);
    // (radius·cos a, radius·sin a) with a = index × 360 / count degrees.
    static lumi::Vec2 CircleOffset(int index, int count, float radius);
};
