// The fly-in flow of the reward manager: icons appear where rewards were earned and wait in the
// shared list; a fly-out later sends every waiting icon to its target, crediting each on arrival.
#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/audio/AudioManager.h"
#include "game/orders/rewards/PopupRewardTarget.h"
#include "game/orders/rewards/RewardAnimator.h"
#include "game/orders/rewards/RewardConfigs.h"
#include "game/orders/rewards/RewardCountdown.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/orders/rewards/RewardRegistry.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;
using lumi::Ref;
using lumi::Vec2;
using Visual = RewardData::RewardVisualType;

namespace {

// Between two icons of a fly-out.
constexpr float kSendInterval = 0.1f;

}  // namespace

// Looks are filled in before the records are stored, so the icons SpawnRewards builds find them
// ready. The returned number is what StartRewardAnimations and CancelRewards take.
RewardManager::RewardBatch RewardManager::ShowRewardsBeforeContinue(Rewards rewards,
                                                                   std::vector<Vec2> screenPositions,
                                                                   lumi::Object* parentTransform,
                                                                   Callback onAllRewardsSpawned) {
    PrepareLooks(rewards);
    const RewardBatch batch = ++lastBatch_;
    waiting_[batch].rewards = std::move(rewards);
    StartRoutine(SpawnRewards(batch, std::move(screenPositions), parentTransform, std::move(onAllRewardsSpawned)));
    return batch;
}

void RewardManager::PayAndFly(Rewards rewards, std::vector<Vec2> screenPositions, lumi::Object* parentTransform,
                              Callback onAllComplete) {
    // Paid before anything is shown; the later Pay in StartRewardAnimations finds these records
    // credited and skips them.
    Pay(rewards);
    // The callback is built before the batch number exists. The shared int is filled when
    // ShowRewardsBeforeContinue returns and read once the icons have appeared.
    auto batch = std::make_shared<RewardBatch>(0);
    const Ref<RewardManager> self(this);
    *batch = ShowRewardsBeforeContinue(std::move(rewards), std::move(screenPositions), parentTransform,
                                       [self, batch, onAllComplete] {
                                           if (self)
                                               self->StartRewardAnimations(*batch, onAllComplete);
                                           else if (onAllComplete)
                                               onAllComplete();
                                       });
}

// Counts icons, not rewards: one whose icon could not be made adds nothing, and a sent batch drops
// out whole.
int RewardManager::WaitingRewardCount() const {
    size_t count = 0;
    for (const auto& [batch, waiting] : waiting_)
        count += waiting.icons.size();
    return static_cast<int>(count);
}

lumi::Routine RewardManager::SpawnRewards(RewardBatch batch, std::vector<Vec2> screenPositions,
                                          Ref<lumi::Object> parent, Callback onAllRewardsSpawned) {
    // A copy, because a cancel can erase the waiting_ entry while this routine sleeps; the records
    // stay alive through it.
    const Rewards rewards = waiting_[batch].rewards;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::shared_ptr<RewardData>& reward = rewards[i];
        if (const BaseRewardConfig* config =
                reward && rewardRegistry ? rewardRegistry->GetRewardConfig(reward->type, nullptr) : nullptr)
            reward->icon = config->GetIcon();
        // A reward without a point of its own takes the first one: with 3 rewards and 2 points,
        // the third appears at point 0.
        const Vec2 position = i < screenPositions.size()
                                  ? screenPositions[i]
                                  : (screenPositions.empty() ? Vec2{} : screenPositions[0]);
        RewardAnimator* icon = CreateRewardAnimatorAtScreenPosition(reward, position, parent.Get());
        // Looked up anew in each pass, since the batch may have been cancelled during the wait; a
        // late icon is then destroyed below.
        auto waiting = waiting_.find(batch);
        if (icon && waiting != waiting_.end()) {
            waiting->second.icons.emplace_back(icon);
            AnimateRewardAppearance(*icon);
        } else if (reward) {
            // Nothing shows it: what it was held back for is shown at once.
            if (icon)
                lumi::Object::Destroy(&icon->GetObject());
            // Land acts only on credited records, so this matters to rewards paid up front, as by
            // PayAndFly; an unpaid one is left untouched.
            Land(*reward);
        }
        co_await lumi::WaitForSeconds(_rewardSpawnDelay);
    }
    if (auto waiting = waiting_.find(batch); waiting != waiting_.end()) {
        // A fly-out asked for during the spawning has only set flyAsked and is sent here; one
        // asked for from now on goes out at once. Send erases the entry, ending this iterator.
        waiting->second.spawning = false;
        if (waiting->second.flyAsked)
            Send(batch);
    }
    // Lets the last icon finish appearing. With the defaults, 3 rewards take 3 x 0.07 + 0.5 = 0.71
    // s until the callback, which runs even if the batch was cancelled.
    co_await lumi::WaitForSeconds(_rewardAppearDuration);
    if (onAllRewardsSpawned)
        onAllRewardsSpawned();
}

RewardAnimator* RewardManager::CreateRewardAnimatorAtScreenPosition(
    const std::shared_ptr<RewardData>& rewardData, Vec2 screenPosition, lumi::Object* parentTransform) {
    if (!rewardData || !parentTransform)
        return nullptr;
    // A custom template is used only if the record asks for a prefab, names one, and the map holds
    // a usable builder for it; otherwise the default serves.
    const bool animated = rewardData->visualType == Visual::Prefab && !rewardData->animatedPrefab.empty();
    auto custom = animated ? animatedTemplates.find(rewardData->animatedPrefab) : animatedTemplates.end();
    lumi::Object* copy = nullptr;
    RewardAnimator* icon = nullptr;
    if (custom != animatedTemplates.end() && custom->second) {
        copy = custom->second(*parentTransform);
        icon = copy ? copy->GetComponent<RewardAnimator>() : nullptr;
        // Only a custom copy gets the missing component added; a default copy without it is
        // destroyed below and null is returned.
        if (copy && !icon) {
            Log::Warning(std::string("Custom reward prefab for ") + RewardTypeName(rewardData->type) +
                         " doesn't have RewardAnimator component. Adding default one.");
            icon = copy->AddComponent<RewardAnimator>();
        }
    } else if (_rewardAnimatorPrefab) {
        copy = _rewardAnimatorPrefab(*parentTransform);
        icon = copy ? copy->GetComponent<RewardAnimator>() : nullptr;
    }
    if (!icon) {
        Log::Error("Failed to get RewardAnimator component!");
        if (copy)
            lumi::Object::Destroy(copy);
        return nullptr;
    }
    icon->SetupReward(rewardData);
    icon->SetTarget(rewardData->targetUI.Get());
    // The canvas is an overlay: a screen point is a world point.
    icon->Rect().SetPosition(screenPosition);
    const bool prefab = rewardData->visualType == Visual::Prefab;
    // Must match AnimateRewardAppearance: a prefab starts at full size and only fades in, while a
    // sprite of scale 1.5 grows from (0, 0) to (1.5, 1.5).
    icon->Rect().SetLocalScale(prefab ? Vec2{1, 1} * rewardData->scale : Vec2{0, 0});
    if (lumi::CanvasGroup* group = icon->Group())
        group->SetAlpha(0);
    icon->SetTargetScale(Vec2{1, 1} * rewardData->scale);
    return icon;
}

void RewardManager::AnimateRewardAppearance(RewardAnimator& rewardAnimator) const {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::PopReward);
    const std::shared_ptr<RewardData> reward = rewardAnimator.GetRewardData();
    lumi::CanvasGroup* group = rewardAnimator.Group();
    // A sprite grows and fades together. The fade takes 0.8 of the time, 0.4 s of the default 0.5
    // s, so it is opaque before the growth ends.
    if (!reward || reward->visualType == Visual::Sprite) {
        lumi::Tweens::Scale(rewardAnimator.Rect(), rewardAnimator.GetTargetScale(), _rewardAppearDuration)
            .SetEase(_appearEase);
        if (group)
            lumi::Tweens::Fade(*group, 1, 0.8f * _rewardAppearDuration);
        return;
    }
    if (group)
        lumi::Tweens::Fade(*group, 1, _rewardAppearDuration).SetEase(_appearEase);
}

void RewardManager::StartRewardAnimations(RewardBatch batch, Callback onAllComplete) {
    auto waiting = waiting_.find(batch);
    // A second request does not replace the first one's callback: it is answered at once. A batch
    // already sent or cancelled is not found and ends the same way.
    if (waiting == waiting_.end() || waiting->second.flyAsked) {
        if (onAllComplete)
            onAllComplete();
        return;
    }
    // Must come before any icon leaves, as Land ignores records not credited.
    Pay(waiting->second.rewards);
    waiting->second.flyAsked = true;
    waiting->second.onFlown = std::move(onAllComplete);
    if (!waiting->second.spawning)
        Send(batch);
}

// The batch leaves the waiting list at once, so no icon is ever sent twice.
void RewardManager::Send(RewardBatch batch) {
    auto waiting = waiting_.find(batch);
    if (waiting == waiting_.end())
        return;
    std::vector<Ref<RewardAnimator>> icons = std::move(waiting->second.icons);
    Callback onFlown = std::move(waiting->second.onFlown);
    waiting_.erase(waiting);
    // Listed before the icons are moved into FlyOut, so that CancelAllRewards can still reach
    // those waiting for their turn.
    sending_.insert(sending_.end(), icons.begin(), icons.end());
    StartRoutine(FlyOut(std::move(icons), std::move(onFlown)));
}

lumi::Routine RewardManager::FlyOut(std::vector<Ref<RewardAnimator>> batch, Callback onAllComplete) {
    // Expects one count per icon, whether it flies, has no target or is already gone; a path that
    // left one out would keep the callback from running.
    const std::shared_ptr<RewardCountdown> countdown =
        RewardCountdown::Start(static_cast<int>(batch.size()), std::move(onAllComplete));
    for (const Ref<RewardAnimator>& icon : batch) {
        if (icon)
            MoveRewardToTargetCanvas(*icon);
    }
    for (const Ref<RewardAnimator>& icon : batch) {
        std::erase(sending_, icon);
        if (!icon) {
            countdown->Count();
            continue;
        }
        const std::shared_ptr<RewardData> reward = icon->GetRewardData();
        // No balance changes here: Pay has done that, and Land lets the counter catch up. Holding
        // the record itself, the lambda does not need the icon alive.
        auto credit = [reward] {
            if (reward)
                Land(*reward);
        };
        if (lumi::Object* target = GetRewardTarget(icon.Get())) {
            const Ref<lumi::Object> goal(target);
            // The impact needs both icon and target alive on arrival; landing the reward does not.
            RewardCountdown::Ends ends = RewardCountdown::EndsOf(countdown, [icon, goal, credit] {
                if (icon && goal)
                    icon->CreateImpactEffect(goal.Get());
                credit();
            });
            icon->AnimateToTarget(target, std::move(ends.arrive), std::move(ends.lose));
        } else {
            credit();
            lumi::Object::Destroy(&icon->GetObject());
            countdown->Count();
        }
        // Four icons leave at about 0, 0.1, 0.2 and 0.3 s; one found gone takes no slot.
        co_await lumi::WaitForSeconds(kSendInterval);
    }
}

void RewardManager::MoveRewardToTargetCanvas(RewardAnimator& rewardAnimator) {
    lumi::Object* target = rewardAnimator.GetTarget();
    lumi::Canvas* canvas = target ? target->GetComponentInParent<lumi::Canvas>() : nullptr;
    if (!canvas)
        return;
    // It stays where it is on screen, now drawn within the target's canvas.
    rewardAnimator.Rect().SetParent(&canvas->GetObject(), true);
}

lumi::Object* RewardManager::GetRewardTarget(const RewardAnimator* rewardAnimator) {
    return rewardAnimator ? rewardAnimator->GetTarget() : nullptr;
}

// ---- Season stars

void RewardManager::ShowAndAnimateRewardsWithPopup(Rewards starRewards, std::vector<Vec2> spawnPositions,
                                                   lumi::Object* parentTransform, Callback onComplete) {
    StartRoutine(PopUpAndFly(std::move(starRewards), std::move(spawnPositions), parentTransform,
                             std::move(onComplete)));
}

lumi::Routine RewardManager::PopUpAndFly(Rewards starRewards, std::vector<Vec2> spawnPositions,
                                         Ref<lumi::Object> parent, Callback onComplete) {
    lumi::Object* target = nullptr;
    if (UITargetRegistry* targets = UITargetRegistry::Instance())
        targets->TryGetTarget("SeasonPass", target);
    if (!target) {
        Log::Error("SeasonPass target not found!");
        if (onComplete)
            onComplete();
        co_return;
    }
    // Kept as a Ref because it is used after the waits, when it may be gone; the raw target is
    // not.
    const Ref<PopupRewardTarget> popup = target->GetComponentInChildren<PopupRewardTarget>(true);
    if (!popup) {
        Log::Error("PopupRewardTarget not found!");
        if (onComplete)
            onComplete();
        co_return;
    }
    // Set before PayAndFly, since an icon takes its target from the record when it is made.
    for (const std::shared_ptr<RewardData>& star : starRewards) {
        if (star)
            star->targetUI = target;
    }
    PrepareLooks(starRewards);
    popup->NotifyRewardIncoming();
    co_await lumi::WaitForSeconds(popup->GetPopUpDuration());
    // Counted before the list is moved away; null entries count too.
    const int stars = static_cast<int>(starRewards.size());
    PayAndFly(std::move(starRewards), std::move(spawnPositions), parent.Get(), [popup, stars, onComplete] {
        // Arrivals are reported together after the last icon has ended: 3 stars give 3 calls in a
        // row, the popup being tested before each.
        for (int i = 0; popup && i < stars; ++i)
            popup->NotifyRewardArrived();
        if (onComplete)
            onComplete();
    });
}
