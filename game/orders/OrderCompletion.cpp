/*
 * Carries one order from the button press to its payoff: checks, a single transaction for items,
 * coins and order state, then the coin and star flights. TryCompleteOrder takes the lock and
 * starts CompletionSequence as a routine. The sequence builds the coin records once, pays those
 * same records inside the transaction and then hands them to the animation. The animation steps
 * report through callbacks that set a flag the routine waits on, so every path through them has to
 * call back. Two guard objects in the routine's frame clean up on each way out.
 */
#include "game/orders/OrderCompletion.h"

#include <algorithm>
#include <utility>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/Order.h"
#include "game/orders/OrderCompletionLock.h"
#include "game/orders/OrderManager.h"
#include "game/orders/customers/CustomerDatabase.h"
#include "game/orders/rewards/RewardData.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/orders/rewards/ShownBalances.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/save/Transaction.h"

using lumi::Log;
using lumi::Vec2;

namespace {

// The lock, the completing order and the announcement of a level it reaches, held for as long as
// the sequence runs: released however it ends, also when the routine is stopped.
class CompletionHold {
public:
    // TryCompleteOrder has already set the lock and the completing order, so only the announcement
    // is held here. The reference lets the destructor clear the component's own field.
    explicit CompletionHold(std::shared_ptr<Order>& completing) : completing_(completing) {
        PlayerProgress::HoldLevelUpAnnouncement();
    }
    ~CompletionHold() {
        // The field is cleared before the lock because releasing the lock runs the waiting work at
        // once, and that work may already ask IsCompleting() or start another order. The
        // announcement comes last, after that work has run.
        completing_.reset();
        OrderCompletionLock::SetCompleting(false);
        PlayerProgress::ReleaseLevelUpAnnouncement();
    }
    // A copy would release the lock and the announcement a second time.
    CompletionHold(const CompletionHold&) = delete;
    CompletionHold& operator=(const CompletionHold&) = delete;

private:
    std::shared_ptr<Order>& completing_;
};

// Lets the counter show paid coins that never flew, when the sequence is stopped before they land.
struct ShownWhenDone {
    // Shares the records with the sequence, so they stay reachable after the sequence has moved
    // its own list into the animation.
    RewardManager::Rewards coins;
    ~ShownWhenDone() {
        for (const std::shared_ptr<RewardData>& coin : coins)
            ShownBalances::Release(*coin);
    }
};

}  // namespace

bool OrderCompletion::TryCompleteOrder(const std::shared_ptr<Order>& order, Vec2 coinStartPoint,
                                       Finished onFinished) {
    // Played before the checks, so a refused press clicks too.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
    // completing_ stops a second start on this component; the lock below stops one while another
    // component completes its order.
    if (!order || order->isCompleted || completing_)
        return false;
    if (OrderCompletionLock::IsAnyOrderCompleting()) {
        Log::Warning("Another order is already completing! Please wait.");
        return false;
    }
    const InventoryManager* counts = InventoryManager::Instance();
    if (!counts || !counts->CanCompleteOrder(*order)) {
        Log::Error("Cannot complete order " + order->orderId + " - validation failed!");
        return false;
    }
    // Both are set before the signal goes out, so a listener already sees the completion running
    // and cannot start a second one.
    completing_ = order;
    OrderCompletionLock::SetCompleting(true);
    lumi::Signals::Get<OrderWidgetCompletedSignal>().Dispatch(
        order, CustomerDatabase::GetCustomer(order->customerId));
    StartRoutine(CompletionSequence(order, coinStartPoint, std::move(onFinished)));
    return true;
}

// The order and the callback are taken by value because the routine lives on in its own frame
// after TryCompleteOrder has returned.
lumi::Routine OrderCompletion::CompletionSequence(std::shared_ptr<Order> order, Vec2 coinStartPoint,
                                                  Finished onFinished) {
    // Declared first and so destroyed last: the coins are released for display before the lock is
    // freed.
    const CompletionHold hold(completing_);
    const lumi::Ref<OrderManager> manager = FindOrderManager();
    if (!manager) {
        // Nothing can be handed in, so nothing is paid.
        Log::Error("No order manager - cannot complete order " + order->orderId);
        if (onFinished)
            onFinished(false);
        co_return;
    }
    // The whole hand-in is one step, saved at once: the items leave the board, the coins are
    // paid and the order is completed (its XP, the next order, the season's stars). What follows
    // only shows it; a level it reaches is announced once the coins have landed.
    RewardManager::Rewards coins = CoinRewards(*order);
    // Both flags are filled by the lambda through references and stay false when the removal
    // fails.
    bool removed = false;
    bool completed = false;
    Transaction::Run("order completion", [&] {
        // The removal goes first because it can still refuse: returning here leaves coins and
        // order state untouched.
        removed = manager->RemoveOrderItemsFromBoard(*order);
        if (!removed)
            return;
        // Pay receives the icon records themselves, so the split made by CoinShares decides the
        // sum paid. Without the manager the reward goes in as one amount.
        if (RewardManager* rewards = RewardManager::Instance())
            rewards->Pay(coins);
        else if (order->reward > 0)
            PlayerProgress::AddCoins(order->reward);
        completed = manager->CompleteOrderStateOnly(order->orderId);
    });
    if (!removed) {
        Log::Error("Failed to remove items from board!");
        if (onFinished)
            onFinished(false);
        co_return;
    }
    // The items are gone and the coins paid by now, so the sequence still plays to its end and
    // only reports false to the callback.
    if (!completed)
        Log::Error("Failed to complete order state for " + order->orderId);
    // However the sequence ends, the coins it paid no longer wait to be shown.
    const ShownWhenDone shown{coins};
    co_await lumi::WaitForSeconds(0.3f);
    if (InventoryManager* counts = InventoryManager::Instance())
        counts->RefreshInventory();

    // The callback shares ownership of the flag: if the routine is stopped while coins are flying,
    // a late call still writes to live memory instead of a destroyed frame.
    auto coinsDone = std::make_shared<bool>(false);
    AnimateOrderReward(std::move(coins), coinStartPoint, [coinsDone] { *coinsDone = true; });
    // Captured by reference: the frame outlives the wait.
    co_await lumi::WaitUntil([&] { return *coinsDone; });
    auto starsDone = std::make_shared<bool>(false);
    AnimateSeasonPassStars(coinStartPoint, [starsDone] { *starsDone = true; });
    co_await lumi::WaitUntil([&] { return *starsDone; });
    // Runs while the guard still holds the lock, so starting another order from inside this
    // callback is refused.
    if (onFinished)
        onFinished(completed);
}

// Whole division gives the common share and the last icon takes the remainder. A reward of 100 on
// 15 icons gives 14 shares of 6 and a last one of 100 - 84 = 16.
std::vector<int> OrderCompletion::CoinShares(int reward, int maxIcons) {
    // Never more icons than coins, so no share is 0: a reward of 7 gives seven icons of 1.
    const int icons = std::min(maxIcons, reward);
    if (icons <= 0)
        return {};
    const int share = reward / icons;
    std::vector<int> shares(icons, share);
    shares.back() = reward - share * (icons - 1);
    return shares;
}

// Also works without a reward manager or a registered counter: the icon name is then empty or the
// target null, while the amounts stay right.
RewardManager::Rewards OrderCompletion::CoinRewards(const Order& order) const {
    RewardManager* rewards = RewardManager::Instance();
    lumi::Object* counter = nullptr;
    if (UITargetRegistry* targets = UITargetRegistry::Instance())
        counter = targets->GetTarget("Coin");
    RewardManager::Rewards icons;
    for (int share : CoinShares(order.reward, maxCoinsToAnimate)) {
        auto coin = std::make_shared<RewardData>();
        coin->type = RewardData::RewardType::Coins;
        coin->amount = share;
        coin->description = "Order coin";
        coin->targetUI = counter;
        coin->icon = rewards ? rewards->GetRewardIcon(RewardData::RewardType::Coins) : std::string();
        coin->source = "Order Completion";
        coin->scale = coinScale;
        icons.push_back(std::move(coin));
    }
    return icons;
}

void OrderCompletion::AnimateOrderReward(RewardManager::Rewards coins, Vec2 startPoint,
                                         std::function<void()> onComplete) {
    RewardManager* rewards = RewardManager::Instance();
    lumi::Canvas* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    // An order with no reward ends up here too, with an empty list. Calling back before returning
    // is fine, since the sequence tests the flag only afterwards.
    if (!rewards || !canvas || coins.empty()) {
        if (!rewards)
            Log::Warning("RewardManager not found! Completing order without animation.");
        // Paid already: the counter shows them at once.
        for (const std::shared_ptr<RewardData>& coin : coins)
            RewardManager::Land(*coin);
        onComplete();
        return;
    }
    // Built in a statement of its own because the size has to be read before the list is moved
    // away.
    std::vector<Vec2> positions = SpawnPositions(startPoint, coinSpawnRadius, coins.size());
    rewards->PayAndFly(std::move(coins), std::move(positions), &canvas->GetObject(), std::move(onComplete));
}

void OrderCompletion::AnimateSeasonPassStars(Vec2 startPoint, std::function<void()> onComplete) {
    // No stars are shown at levels 1 and 2. Like every early exit below, this one must call back,
    // or the sequence would wait on its flag and keep the lock.
    if (PlayerProgress::CurrentLevel() <= 2) {
        onComplete();
        return;
    }
    OrderManager* manager = FindOrderManager();
    if (!manager || !manager->IsSeasonPassActive()) {
        Log::Info("[OrderWidget] Season Pass not active, skipping star animation");
        onComplete();
        return;
    }
    // The stars themselves are added by the order manager; these icons only show them.
    const int stars = std::min(maxStarsToAnimate, manager->GetStarsPerOrder());
    RewardManager* rewards = RewardManager::Instance();
    lumi::Canvas* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    if (stars <= 0 || !rewards || !canvas) {
        onComplete();
        return;
    }
    RewardManager::Rewards icons;
    // One icon per star up to the cap: 8 stars an order with the default cap of 5 fly as five
    // icons.
    for (int i = 0; i < stars; ++i) {
        auto star = std::make_shared<RewardData>();
        star->type = RewardData::RewardType::Star;
        star->amount = 1;
        star->description = "Season Pass Star";
        star->source = "Order Completion";
        star->scale = starScale;
        star->icon = rewards->GetRewardIcon(RewardData::RewardType::Star);
        icons.push_back(std::move(star));
    }
    const lumi::Ref<lumi::Object> parent(&canvas->GetObject());
    std::vector<Vec2> positions = SpawnPositions(startPoint, starSpawnRadius, stars);
    // The lambda owns copies of all it needs and does not capture this component. The manager is
    // looked up again and the parent tested again when the delay ends, as either may have gone
    // meanwhile.
    lumi::DelayedCalls::After(
        starAnimationDelay, [icons, positions, parent, onComplete = std::move(onComplete)] {
            RewardManager* flights = RewardManager::Instance();
            if (flights && parent)
                flights->ShowAndAnimateRewardsWithPopup(icons, positions, parent.Get(), onComplete);
            else
                onComplete();
        });
}

// Each point is drawn on its own, so icons may overlap; a radius of 50 keeps them within 50 pixels
// of the centre.
std::vector<Vec2> OrderCompletion::SpawnPositions(Vec2 centre, float radius, size_t count) const {
    std::vector<Vec2> positions;
    for (size_t i = 0; i < count; ++i)
        positions.push_back(centre + lumi::Random::InsideUnitCircle() * radius);
    return positions;
}

// A manager set from outside wins over the search. The scene is searched again whenever the
// reference is empty, and the result may still be null, so callers test it.
OrderManager* OrderCompletion::FindOrderManager() {
    if (!orderManager)
        orderManager = GetScene().FindFirst<OrderManager>();
    return orderManager.Get();
}
