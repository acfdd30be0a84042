#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/signal/Signal.h"
#include "game/orders/rewards/RewardManager.h"

class CustomerData;
class OrderManager;
struct Order;

// An order started completing, before any item leaves the board (the order, its customer or none).
struct OrderWidgetCompletedSignal : lumi::Signal<std::shared_ptr<Order>, const CustomerData*> {};

// The completion of one active order, the payoff of the game loop: it takes the one-at-a-time
// lock and, in one transaction saved at once, removes the order's items from the board, pays the
// order's coins and hands the order to the order manager, which writes the completion, grants
// XP, draws the next order and checks the level. Then it shows it: it waits 0.3 s, flies up to 15
// coin icons from where the order was handed in to the coin counter (which counts up as they
// land), flies the season stars when the pass runs, and only then announces a level the order
// reached. The lock is released when the sequence ends, fails or is stopped. It finishes with
// `completed` true only when the order manager has completed the order: a failed removal, a
// missing order manager or a refused state change finish it with false.
// The order cards start it from their complete button, scripts from the step "complete-order N".
class OrderCompletion : public lumi::Component {
public:
    using Finished = std::function<void(bool completed)>;

    int maxCoinsToAnimate = 15;
    float coinSpawnRadius = 50;  // screen pixels
    float coinScale = 0.6f;
    int maxStarsToAnimate = 5;
    float starSpawnRadius = 40;
    float starScale = 0.4f;
    float starAnimationDelay = 0.2f;
    lumi::Ref<OrderManager> orderManager;  // the scene's when none is set

    // Starts the completion of an active order whose coins appear around `coinStartPoint`; false,
    // with the reason logged, when the order is not there to complete or another one completes.
    bool TryCompleteOrder(const std::shared_ptr<Order>& order, lumi::Vec2 coinStartPoint,
                          Finished onFinished = {});
    bool IsCompleting() const { return completing_ != nullptr; }

    // The coins of each icon: at most `maxIcons` icons, all the same but the last, adding up to
    // the reward exactly; none for a reward of 0 or less or no icons.
    static std::vector<int> CoinShares(int reward, int maxIcons);

private:
    lumi::Routine CompletionSequence(std::shared_ptr<Order> order, lumi::Vec2 coinStartPoint,
                                     Finished onFinished);
    // Each runs `onComplete` exactly once.
    // The order's coins, one record an icon.
    RewardManager::Rewards CoinRewards(const Order& order) const;
    void AnimateOrderReward(RewardManager::Rewards coins, lumi::Vec2 startPoint, std::function<void()> onComplete);
    void AnimateSeasonPassStars(lumi::Vec2 startPoint, std::function<void()> onComplete);
    std::vector<lumi::Vec2> SpawnPositions(lumi::Vec2 centre, float radius, size_t count) const;
    OrderManager* FindOrderManager();

    std::shared_ptr<Order> completing_;
};
