/*
 * Claims run through one transaction: the controller gives up its reward, the player is credited
 * and the progress file is written before it ends. Listeners are told only afterwards. Crediting
 * goes through the reward manager when there is one and otherwise straight to the player's
 * balances or the prize queue.
 */
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/events/core/IEventController.h"
#include "game/events/core/RewardVisuals.h"
#include "game/events/managers/EventManager.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/save/Transaction.h"

using lumi::Log;

namespace Lumivale::Events {

std::shared_ptr<RewardData> EventManager::ClaimReward(const std::string& eventId) {
    const std::shared_ptr<IEventController> controller = FindController(eventId);
    if (!controller) {
        Log::Warning("[EventManager] Event not found: " + eventId);
        return nullptr;
    }
    std::shared_ptr<RewardData> reward;
    // When the controller returns no reward, the inner function stops early, but SaveClaim still
    // writes the progress file.
    SaveClaim("event claim", [&] {
        reward = controller->ClaimReward();
        if (!reward)
            return;
        // Set before the reward is credited, because the prize queue is given the source along
        // with the item.
        reward->source = "Event: " + eventId;
        WithVisual(reward);
        GiveRewardToPlayer(reward);
    });
    if (!reward)
        return nullptr;
    // Raised after SaveClaim has returned, so listeners that read balances or progress see the
    // result of the claim.
    OnRewardClaimed.Invoke(eventId, reward);
    OnEventStateChanged.Invoke(eventId, controller->State());
    Log::Info(lumi::Format("[EventManager] Claimed reward from {0}: {1} x{2}", eventId,
                           RewardTypeName(reward->type), reward->amount));
    return reward;
}

void EventManager::SaveClaim(std::string_view name, const std::function<void()>& claim) {
    Transaction::Run(name, [&] {
        // The claim must run first: the save after it then includes what the claim changed in the
        // event's record.
        claim();
        SavePlayerProgress();
    });
}

void EventManager::GiveRewardToPlayer(const std::shared_ptr<RewardData>& reward) const {
    if (!reward) {
        Log::Error("[EventManager] RewardData is null!");
        return;
    }
    if (const RewardManager* rewards = RewardManager::Instance()) {
        rewards->ApplyReward(reward);
        Log::Info(lumi::Format("[EventManager] Applied reward via RewardManager: {0} x{1}",
                               RewardTypeName(reward->type), reward->amount));
        return;
    }
    Log::Warning("[EventManager] RewardManager not found, applying reward manually");
    using Type = RewardData::RewardType;
    // Reached only without a reward manager. Four kinds can be credited directly; the rest are
    // just logged.
    switch (reward->type) {
        case Type::Energy:
            PlayerProgress::AddEnergy(reward->amount);
            break;
        case Type::Item:
            if (PrizeQueue* prizes = PrizeQueue::Instance(); prizes && reward->itemData)
                prizes->AddPrize(reward->itemData, reward->amount, reward->source);
            break;
        case Type::Coins:
            PlayerProgress::AddCoins(reward->amount);
            break;
        case Type::Gems:
            PlayerProgress::AddGems(reward->amount);
            break;
        default:
            Log::Warning(lumi::Format("[EventManager] Unknown reward type in fallback: {0}",
                                      RewardTypeName(reward->type)));
            break;
    }
}

}  // namespace Lumivale::Events
