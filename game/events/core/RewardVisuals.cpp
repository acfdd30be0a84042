/*
 * Lets the scene's reward manager fill in the reward's visuals in place, and returns the same
 * pointer, null included.
 */
#include "game/events/core/RewardVisuals.h"

#include "game/orders/rewards/RewardManager.h"

namespace Lumivale::Events {

std::shared_ptr<RewardData> WithVisual(std::shared_ptr<RewardData> reward) {
    if (reward)
        if (const RewardManager* manager = RewardManager::Instance())
            manager->AutoConfigureRewardVisual(reward.get());
    return reward;
}

}  // namespace Lumivale::Events
