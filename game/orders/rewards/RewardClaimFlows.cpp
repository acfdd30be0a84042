// The claim and spend flows of the reward manager. Both keep their icons out of the fly-in
// batches, so no fly-out ever takes them. A claim pays at once; its pops only show it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/orders/rewards/ClaimRewardAnimator.h"
#include "game/orders/rewards/RewardAnimator.h"
#include "game/orders/rewards/RewardCountdown.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;
using lumi::Ref;
using lumi::Vec2;

namespace {

// Pops stand this far apart, centre to centre: a pop with its amount badge is about 95 wide and
// each drifts up to 30 sideways as it rises, so two neighbours never cover each other's amount.
constexpr float kClaimSpacing = 160;
// What a row keeps from the edges of its parent (half a pop and its drift).
constexpr float kClaimEdge = 80;
// A spend shows one icon per unit up to this many, however large the amount.
constexpr int kMaxSpendIcons = 8;
constexpr float kSpendIconScale = 0.5f;
// How far from the counter an icon may start, while kSpendSpread is the radius of the ring of
// target offsets.
constexpr float kSpendScatter = 25;
constexpr float kSpendSpread = 25;
constexpr float kSendInterval = 0.1f;

std::string PointText(Vec2 point) {
    return lumi::Format("({0:F2}, {1:F2})", point.x, point.y);
}

}  // namespace

// ---- Claims

void RewardManager::ShowClaimRewards(Rewards rewards, Vec2 claimPosition, lumi::Object* parentTransform,
                                     Callback onAllComplete) {
    // Both calls need the list before the routine takes it over by move. Paying here also keeps
    // the payment independent of how far the routine gets.
    Pay(rewards);
    PrepareLooks(rewards);
    StartRoutine(
        SpawnClaimRewards(std::move(rewards), claimPosition, parentTransform, std::move(onAllComplete)));
}

void RewardManager::ShowClaimRewards(Rewards rewards, const lumi::Object& claimButton,
                                     lumi::Object* parentTransform, Callback onAllComplete) {
    // The canvas is an overlay: the button's world position is its screen point.
    ShowClaimRewards(std::move(rewards), claimButton.Rect().Position(), parentTransform,
                     std::move(onAllComplete));
}

void RewardManager::ShowSingleClaimReward(std::shared_ptr<RewardData> reward,
                                          const lumi::Object& claimPosition, lumi::Object* parentTransform,
                                          Callback onComplete) {
    ShowClaimRewards({std::move(reward)}, claimPosition, parentTransform, std::move(onComplete));
}

// Creates the pops one after another, with a pause between them. The list, the point and the
// callback are taken by value because the routine outlives the call that started it, and the
// parent is held as a Ref because it may vanish during a pause.
lumi::Routine RewardManager::SpawnClaimRewards(Rewards rewards, Vec2 point, Ref<lumi::Object> parent,
                                               Callback onAllComplete) {
    const int total = static_cast<int>(rewards.size());
    // The row stays inside its parent (the screen): near an edge it moves in as a whole.
    if (parent) {
        const lumi::Rect bounds = parent->Rect().WorldRect();
        // Half the row's width with its margins. Three pops need 160 + 80 = 240 on each side, so
        // in a parent spanning 0 to 1080 a point at x = 1000 moves to 840 and the pops stand at
        // 680, 840 and 1000. A parent too narrow for the row leaves the point where it is.
        const float half = static_cast<float>(total - 1) / 2 * kClaimSpacing + kClaimEdge;
        if (bounds.width >= 2 * half)
            point.x = std::clamp(point.x, bounds.x + half, bounds.x + bounds.width - half);
    }
    // Counts every reward, shown or not, so each pass of the loop must end in exactly one count.
    // An empty list calls back right here.
    const std::shared_ptr<RewardCountdown> countdown =
        RewardCountdown::Start(total, std::move(onAllComplete));
    // A pop may outlive the manager, so its callback checks this reference before touching the
    // list.
    const Ref<RewardManager> self(this);
    Ref<ClaimRewardAnimator> firstValued;
    for (int i = 0; i < total; ++i) {
        // Side by side, centred on the point.
        const Vec2 position{
            point.x + (static_cast<float>(i) - static_cast<float>(total - 1) / 2) * kClaimSpacing, point.y};
        if (ClaimRewardAnimator* pop = CreateClaimRewardAtPosition(rewards[i], position, parent.Get())) {
            const Ref<ClaimRewardAnimator> listed(pop);
            _activeClaimRewards.push_back(listed);
            // Pops that only show stay behind the pops that carry a value, so their amounts show.
            const bool spend = rewards[i] && rewards[i]->isSpend;
            // Taking the index of the first valued pop puts this one just behind it. Indices
            // compare only among siblings, hence the check for the same parent. If that first pop
            // is already gone, the next valued one takes over its role.
            if (spend && firstValued && firstValued->GetObject().Parent() == pop->GetObject().Parent())
                pop->GetObject().SetSiblingIndex(firstValued->GetObject().SiblingIndex());
            else if (!spend && !firstValued)
                firstValued = listed;
            RewardCountdown::Ends ends = RewardCountdown::EndsOf(countdown, [self, listed] {
                if (self)
                    std::erase(self->_activeClaimRewards, listed);
            });
            pop->StartClaimAnimation(std::move(ends.arrive), std::move(ends.lose));
        } else {
            // No pop exists to land this reward at its end, so it is landed now, and counted by
            // hand so that the call's callback can still run.
            if (rewards[i])
                Land(*rewards[i]);
            countdown->Count();
        }
        if (i + 1 < total)
            co_await lumi::WaitForSeconds(_claimRewardSpawnDelay);
    }
}

// Builds a pop from the template and fills it, but does not start it; the caller does that once
// the pop is listed and ordered. A null result means nothing is left on screen, and the caller
// then has to land the reward itself.
ClaimRewardAnimator* RewardManager::CreateClaimRewardAtPosition(const std::shared_ptr<RewardData>& rewardData,
                                                                Vec2 screenPosition,
                                                                lumi::Object* parentTransform) {
    if (!_claimRewardAnimatorPrefab) {
        Log::Error("ClaimRewardAnimator prefab is not assigned in RewardManager!");
        return nullptr;
    }
    if (!parentTransform) {
        Log::Warning("[RewardManager] No parent for the claim reward; it is not shown");
        return nullptr;
    }
    lumi::Object* copy = _claimRewardAnimatorPrefab(*parentTransform);
    ClaimRewardAnimator* pop = copy ? copy->GetComponent<ClaimRewardAnimator>() : nullptr;
    if (!pop) {
        Log::Error("ClaimRewardAnimator prefab doesn't have ClaimRewardAnimator component!");
        // Without the animator nothing would ever remove the copy, so it goes at once.
        if (copy)
            lumi::Object::Destroy(copy);
        return nullptr;
    }
    Vec2 local;
    // The conversion serves as a check and for the log; the pop is placed by the screen point
    // itself. When it fails, the pop keeps the template's position and is still played.
    if (parentTransform->Rect().ScreenPointToLocal(screenPosition, local)) {
        pop->Rect().SetPosition(screenPosition);
        Log::Info("[RewardManager] Positioned claim reward at screen:" + PointText(screenPosition) +
                  " → local:" + PointText(local));
    } else {
        Log::Warning("[RewardManager] Failed to convert screen position " + PointText(screenPosition) +
                     " to local position");
    }
    pop->SetupReward(rewardData);
    return pop;
}

// ---- Spends

Vec2 RewardManager::GetSpreadOffset(int index, int total) {
    // Spreads the icons evenly around a circle: index 1 of 4 sits at a quarter turn, about (0,
    // 25). A single icon gets angle 0 and so (25, 0), not the centre.
    const double angle = total < 2 ? 0.0 : index * 2 * std::numbers::pi / total;
    return {static_cast<float>(kSpendSpread * std::cos(angle)),
            static_cast<float>(kSpendSpread * std::sin(angle))};
}

// Prepares one record per icon and leaves the playing to PlaySpend. It only shows the spend and
// changes no balance itself.
void RewardManager::ShowSpendAnimation(RewardData::RewardType currencyType, int amount,
                                       lumi::Object* targetTransform, lumi::Object* parentTransform,
                                       Callback onComplete) {
    // An amount of 3 gives 3 icons, 50 gives 8, and zero or less still gives one.
    const int count = std::max(1, std::min(amount, kMaxSpendIcons));
    // Every type other than Gems starts from the coin counter.
    const char* counterKey = currencyType == RewardData::RewardType::Gems ? "Gem" : "Coin";
    lumi::Object* counter = nullptr;
    if (UITargetRegistry* targets = UITargetRegistry::Instance())
        counter = targets->GetTarget(counterKey);
    // Without a registered counter the icons start around the world origin.
    const Vec2 start = counter ? counter->Rect().Position() : Vec2{};
    Rewards records;
    std::vector<Vec2> positions;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_shared<RewardData>();
        record->targetUI = targetTransform;
        record->type = currencyType;
        // Zero keeps the "+amount" badge hidden, as these icons stand for money leaving.
        record->amount = 0;
        record->isSpend = true;
        record->scale = kSpendIconScale;
        record->targetOffset = GetSpreadOffset(i, count);
        records.push_back(std::move(record));
        positions.push_back(start + lumi::Random::InsideUnitCircle() * kSpendScatter);
    }
    StartRoutine(PlaySpend(std::move(records), std::move(positions), parentTransform, std::move(onComplete)));
}

// Runs in two phases: the icons first appear one by one, and only when the last has had time to
// grow in are they sent off. Icons are held as Refs because any of them may be destroyed during
// the waits.
lumi::Routine RewardManager::PlaySpend(Rewards records, std::vector<Vec2> positions, Ref<lumi::Object> parent,
                                       Callback onComplete) {
    for (const std::shared_ptr<RewardData>& record : records)
        AutoConfigureRewardVisual(record.get());
    std::vector<Ref<RewardAnimator>> icons;
    for (size_t i = 0; i < records.size(); ++i) {
        const Vec2 position = i < positions.size() ? positions[i] : positions.front();
        if (RewardAnimator* icon = CreateRewardAnimatorAtScreenPosition(records[i], position, parent.Get())) {
            icons.emplace_back(icon);
            AnimateRewardAppearance(*icon);
        }
        co_await lumi::WaitForSeconds(_rewardSpawnDelay);
    }
    co_await lumi::WaitForSeconds(_rewardAppearDuration);
    // Counts only the icons that were really created. If there are none, the callback runs at
    // once.
    const std::shared_ptr<RewardCountdown> countdown =
        RewardCountdown::Start(static_cast<int>(icons.size()), std::move(onComplete));
    for (const Ref<RewardAnimator>& icon : icons) {
        // Destroyed before its flight was ordered, so it has no ends of its own to report and is
        // counted here.
        if (!icon) {
            countdown->Count();
            continue;
        }
        if (lumi::Object* target = icon->GetRewardData()->targetUI.Get()) {
            RewardCountdown::Ends ends = RewardCountdown::EndsOf(countdown);
            icon->AnimateToTarget(target, std::move(ends.arrive), std::move(ends.lose));
        } else {
            // The target is gone and the icon has nowhere to fly. An icon that was never sent
            // reports nothing when destroyed, so it is counted by hand.
            lumi::Object::Destroy(&icon->GetObject());
            countdown->Count();
        }
        // Staggers the departures: with 8 icons the last leaves about 0.7 s after the first.
        co_await lumi::WaitForSeconds(kSendInterval);
    }
}
