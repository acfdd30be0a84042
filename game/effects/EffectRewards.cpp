/*
 * Pays out rewards, either through the reward manager's flying icons or by crediting them
 * directly, and supplies the screen geometry those flights need. TargetPoint, ScreenPoint and
 * CanvasOf find where icons start and what they are drawn on, and CircleOffset spreads them around
 * a point.
 */
#include "game/effects/EffectRewards.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/save/Transaction.h"

namespace {

// Without a reward manager: what its ApplyReward would credit.
void Credit(const RewardData& reward) {
    // A spend was already deducted by whoever built the reward, so it must change no balance here.
    if (reward.isSpend)
        return;
    switch (reward.type) {
        case RewardData::RewardType::Coins:
            PlayerProgress::AddCoins(reward.amount);
            break;
        case RewardData::RewardType::Gems:
            PlayerProgress::AddGems(reward.amount);
            break;
        case RewardData::RewardType::Energy:
            PlayerProgress::AddEnergy(reward.amount);
            break;
        default:
            break;
    }
}

}  // namespace

void EffectRewards::FlyIn(Rewards rewards, std::vector<lumi::Vec2> screenPoints, lumi::Object* canvas,
                          std::function<void()> onDone) {
    // The arguments are moved only inside this branch; the fallback below still finds its rewards
    // and callback intact.
    if (RewardManager* manager = RewardManager::Instance(); manager && canvas && !rewards.empty()) {
        manager->PayAndFly(std::move(rewards), std::move(screenPoints), canvas, std::move(onDone));
        return;
    }
    // All credits share one transaction, and onDone runs after it has returned. Null entries are
    // skipped.
    Transaction::Run("item effect rewards", [&] {
        for (const std::shared_ptr<RewardData>& reward : rewards) {
            if (reward)
                Credit(*reward);
        }
    });
    if (onDone)
        onDone();
}

lumi::Vec2 EffectRewards::TargetPoint(const std::string& key, lumi::Vec2 fallback) {
    UITargetRegistry* registry = UITargetRegistry::Instance();
    lumi::Object* target = nullptr;
    // A missing registry, an unknown key and a null target all give the fallback.
    if (!registry || !registry->TryGetTarget(key, target) || !target)
        return fallback;
    return ScreenPoint(*target);
}

lumi::Vec2 EffectRewards::ScreenPoint(const lumi::Object& object) {
    return object.Rect().WorldRect().Center();
}

lumi::Object* EffectRewards::CanvasOf(const lumi::Object& object) {
    auto* canvas = object.GetComponentInParent<lumi::Canvas>();
    return canvas ? &canvas->GetObject() : nullptr;
}

lumi::Vec2 EffectRewards::CircleOffset(int index, int count, float radius) {
    // Guards the division below. For a count of 4 and a radius of 25, index 0 gives (25, 0) and
    // index 1 about (0, 25).
    if (count <= 0)
        return {};
    const float a = static_cast<float>(index) * 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    return {radius * std::cos(a), radius * std::sin(a)};
}
