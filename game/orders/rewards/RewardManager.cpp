/*
 * Fills in how rewards look, changes the player's balances for them, and removes icons that are no
 * longer wanted. PrepareLooks completes the shared records before icons are made from them. Pay
 * then credits a list and holds the amounts back from the counters, and Land releases each one
 * when its icon ends; ApplyReward credits a single reward without that detour. The credited flag
 * on the record links these steps: it keeps a reward paid by one call from being paid by a later
 * one, and Land does nothing until it is set.
 */
#include "game/orders/rewards/RewardManager.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/Settings.h"
#include "engine/text/Format.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/rewards/ClaimRewardAnimator.h"
#include "game/orders/rewards/RewardAnimator.h"
#include "game/orders/rewards/RewardConfigs.h"
#include "game/orders/rewards/RewardRegistry.h"
#include "game/orders/rewards/ShownBalances.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/save/Transaction.h"

using lumi::Format;
using lumi::Log;
using Type = RewardData::RewardType;

namespace {

void Play(std::optional<AudioID> sound) {
    AudioManager* audio = AudioManager::Instance();
    if (sound && audio)
        audio->PlaySFX(*sound);
}

// Items share the gem sound; types without a case stay silent.
std::optional<AudioID> CollectSound(Type type) {
    switch (type) {
        case Type::Energy:
            return AudioID::EnergyCollect;
        case Type::Currency:
        case Type::Coins:
            return AudioID::CoinCollect;
        case Type::Gems:
        case Type::Item:
            return AudioID::GemCollect;
        default:
            return std::nullopt;
    }
}

void SetFlag(const char* key) {
    lumi::Settings::SetInt(key, 1);
    lumi::Settings::Save();
}

}  // namespace

void RewardManager::Awake() {
    ClaimInstance();
}

void RewardManager::OnDestroy() {
    // A manager that is not the current instance must not clear the balances shared with the one
    // in use.
    if (Instance() != this)
        return;
    CancelAllRewards();
    CancelAllClaimRewards();
    ShownBalances::Clear();
}

// ---- Looks

void RewardManager::AutoConfigureRewardVisual(RewardData* rewardData) const {
    if (!rewardData)
        return;
    // An item brings its own icon and is drawn as a sprite, whatever the registry holds. A
    // description from the payer is kept; an empty one becomes "3x Lamp" for amount 3 and name
    // "Lamp".
    if (rewardData->type == Type::Item && rewardData->itemData) {
        rewardData->icon = rewardData->itemData->icon;
        if (rewardData->description.empty())
            rewardData->description = Format("{0}x {1}", rewardData->amount, rewardData->itemData->itemName);
        rewardData->visualType = RewardData::RewardVisualType::Sprite;
        return;
    }
    const BaseRewardConfig* config =
        rewardRegistry ? rewardRegistry->GetRewardConfig(rewardData->type, nullptr) : nullptr;
    // A type without a config keeps the look its payer gave it.
    if (!config)
        return;
    rewardData->icon = config->GetIcon();
    rewardData->animatedPrefab = config->GetAnimatedPrefab();
    if (rewardData->description.empty())
        rewardData->description = config->GetDescription(rewardData->amount);
    rewardData->visualType = rewardData->animatedPrefab.empty() ? RewardData::RewardVisualType::Sprite
                                                                : RewardData::RewardVisualType::Prefab;
}

std::string RewardManager::GetRewardIcon(RewardData::RewardType rewardType) const {
    const BaseRewardConfig* config =
        rewardRegistry ? rewardRegistry->GetRewardConfig(rewardType, nullptr) : nullptr;
    return config ? config->GetIcon() : std::string();
}

void RewardManager::PrepareLooks(const Rewards& rewards) const {
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (!reward)
            continue;
        AutoConfigureRewardVisual(reward.get());
        // Matters to an item whose own icon is empty: it falls back to the registry's item entry
        // without an id. For other types the same lookup has just been made.
        if (reward->visualType == RewardData::RewardVisualType::Sprite && reward->icon.empty())
            reward->icon = GetRewardIcon(reward->type);
    }
}

// ---- Crediting

void RewardManager::ApplyReward(const std::shared_ptr<RewardData>& rewardData) const {
    if (!rewardData) {
        Log::Error("RewardData is null - cannot apply reward!");
        return;
    }
    // Unlike Pay, this opens no transaction and holds nothing back from the counter.
    if (rewardData->isSpend || rewardData->credited)
        return;
    Credit(*rewardData);
    Play(CollectSound(rewardData->type));
}

void RewardManager::Pay(const Rewards& rewards) const {
    // Gathered first, so that a list of only nulls, spends, stars and paid rewards opens no
    // transaction. This is what makes the second Pay of a PayAndFly batch harmless.
    Rewards unpaid;
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (!reward || reward->isSpend || reward->credited)
            continue;
        // Stars are counted by the season pass when they are earned: their icons only show them.
        if (reward->type == Type::Star)
            reward->credited = true;
        else
            unpaid.push_back(reward);
    }
    if (unpaid.empty())
        return;
    Transaction::Run("reward payment", [&] {
        for (const std::shared_ptr<RewardData>& reward : unpaid) {
            Credit(*reward);
            ShownBalances::Hold(*reward);
        }
    });
}

void RewardManager::Land(RewardData& reward) {
    if (!reward.credited || reward.isSpend)
        return;
    // Only a held reward sounds here: stars are not held by Pay, and ApplyReward has already
    // played its own sound.
    if (reward.shownHeld)
        Play(CollectSound(reward.type));
    ShownBalances::Release(reward);
}

void RewardManager::Credit(RewardData& reward) const {
    reward.credited = true;
    Log::Info(Format("Applying reward: Type={0}, Amount={1}, Description={2}", RewardTypeName(reward.type),
                     reward.amount, reward.description));
    switch (reward.type) {
        case Type::Energy:
            PlayerProgress::AddEnergy(reward.amount);
            Log::Info(Format("Applied Energy reward: +{0}", reward.amount));
            break;
        // Changes no balance here; the log line is its whole effect.
        case Type::MetaDecoration:
            Log::Info("Applied MetaDecoration reward: " + reward.description);
            break;
        // Both types add to the same coin balance.
        case Type::Currency:
        case Type::Coins:
            PlayerProgress::AddCoins(reward.amount);
            Log::Info(Format("Applied Coins reward: +{0}", reward.amount));
            break;
        case Type::Gems:
            PlayerProgress::AddGems(reward.amount);
            Log::Info(Format("Applied Gems reward: +{0}", reward.amount));
            break;
        case Type::Item: {
            PrizeQueue* prizes = PrizeQueue::Instance();
            if (!reward.itemData || !prizes) {
                Log::Warning("Item reward failed: ItemData is null or PrizeQueue not found");
                break;
            }
            prizes->AddPrize(reward.itemData, reward.amount, reward.source);
            Log::Info(Format("Applied Item reward: {0} x{1} to Prize Queue", reward.itemData->itemName,
                             reward.amount));
            break;
        }
        // A flag has no quantity, so the amount is not used.
        case Type::SeasonPass:
            SetFlag("SeasonPass");
            Log::Info("Applied SeasonPass: " + reward.description);
            break;
        case Type::AdFree:
            SetFlag("AdFree");
            Log::Info("Applied AdFree: " + reward.description);
            break;
        // Stars have no case above; Pay marks them credited without calling Credit.
        default:
            Log::Warning(Format("Unknown reward type: {0}", RewardTypeName(reward.type)));
            break;
    }
}

// ---- Cancelling

void RewardManager::CancelAllRewards() {
    // Both lists are emptied before any icon is touched, so the loop below walks a local copy that
    // nothing run by a cancelled icon can change. Icons already in flight are in neither list and
    // fly on.
    std::vector<lumi::Ref<RewardAnimator>> icons = std::exchange(sending_, {});
    for (auto& [batch, waiting] : std::exchange(waiting_, {}))
        icons.insert(icons.end(), waiting.icons.begin(), waiting.icons.end());
    for (const lumi::Ref<RewardAnimator>& icon : icons) {
        if (!icon)
            continue;
        icon->CancelAnimation();
        lumi::Object::Destroy(&icon->GetObject());
    }
}

void RewardManager::CancelRewards(RewardBatch batch) {
    auto waiting = waiting_.find(batch);
    // A batch asked to fly has been paid and is left to finish. One cancelled while still spawning
    // is simply gone from the map, and SpawnRewards destroys the icons it makes after that.
    if (waiting == waiting_.end() || waiting->second.flyAsked)
        return;
    const std::vector<lumi::Ref<RewardAnimator>> icons = std::move(waiting->second.icons);
    waiting_.erase(waiting);
    for (const lumi::Ref<RewardAnimator>& icon : icons) {
        if (icon)
            lumi::Object::Destroy(&icon->GetObject());
    }
}

void RewardManager::CancelAllClaimRewards() {
    for (const lumi::Ref<ClaimRewardAnimator>& pop : _activeClaimRewards) {
        if (!pop)
            continue;
        pop->CancelAnimation();
        lumi::Object::Destroy(&pop->GetObject());
    }
    _activeClaimRewards.clear();
}
