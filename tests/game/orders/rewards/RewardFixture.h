/*
 * Builds the world the reward tests run in: a scene with a canvas, counters and a reward manager,
 * plus helpers that make rewards and advance time in fixed frames. Progress, signals and shown
 * balances are static, so the constructor resets them before it fills the scene, and the
 * destructor clears signals and progress again.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/rewards/RewardConfigs.h"
#include "game/orders/rewards/RewardData.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/orders/rewards/RewardRegistry.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/orders/rewards/ShownBalances.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "tests/support/TempDataFolder.h"

namespace reward_test {

constexpr float kFrame = 1 / 60.f;

// A 720 x 1280 overlay canvas with the three counters ("Coin" top left, "Gem" top middle, "Energy"
// top right) registered as UI targets, and the reward manager with the game's templates and a
// registry of its own.
class RewardFixture : public ::testing::Test {
protected:
    RewardFixture() {
        // Comes before the scene is filled; clearing later would also drop any listeners that its
        // components had added.
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
        ShownBalances::Clear();
        PlayerProgress::SetEnergy(10, false, false);
        canvas = scene.CreateObject("Canvas");
        canvas->Rect().Stretch();
        canvas->AddComponent<lumi::Canvas>();
        targets = scene.CreateObject("UITargetRegistry")->AddComponent<UITargetRegistry>();
        coin = Counter("Coin", {100, 1200});
        gem = Counter("Gem", {360, 1200});
        energy = Counter("Energy", {620, 1200});

        // The registry keeps pointers to these looks, so a test can still change one after setup
        // and the manager sees it. Energy gets no look here.
        coinLook.icon = "emoji:🪙";
        coinLook.displayName = "سکه";
        gemLook.icon = "emoji:💎";
        gemLook.displayName = "الماس";
        starLook.icon = "emoji:⭐";
        registry.coinReward = &coinLook;
        registry.gemReward = &gemLook;
        registry.starReward = &starLook;
        rewards = scene.CreateObject("RewardManager")->AddComponent<RewardManager>();
        rewards->rewardRegistry = &registry;
        rewards->_rewardAnimatorPrefab = &RewardTemplates::FlyIcon;
        rewards->_claimRewardAnimatorPrefab = &RewardTemplates::ClaimPop;
        Step();
    }
    ~RewardFixture() override {
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
    }

    // Makes a child of the canvas and registers it under its own name. Positions count from the
    // bottom left corner, so y = 1200 is near the top.
    lumi::Object* Counter(const std::string& key, lumi::Vec2 at) {
        lumi::Object* counter = canvas->CreateChild(key);
        counter->Rect().Place({0, 0}, at, {64, 64});
        targets->RegisterTarget(key, counter);
        return counter;
    }

    static std::shared_ptr<RewardData> Reward(RewardData::RewardType type, int amount,
                                              lumi::Object* target = nullptr) {
        auto reward = std::make_shared<RewardData>();
        reward->type = type;
        reward->amount = amount;
        reward->targetUI = target;
        return reward;
    }
    std::shared_ptr<RewardData> Coins(int amount) {
        return Reward(RewardData::RewardType::Coins, amount, coin);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            scene.Step(kFrame);
    }
    // Rounds to the nearest whole frame: 0.97 s is 58.2 frames and steps 58. Plain truncation
    // could lose a frame when a product such as 15 comes out slightly below.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Declared first, so it exists before the constructor touches PlayerProgress, and it is
    // destroyed after the scene.
    lumi::test::TempDataFolder dataFolder;
    lumi::Scene scene;
    lumi::Object* canvas = nullptr;
    UITargetRegistry* targets = nullptr;
    lumi::Object* coin = nullptr;
    lumi::Object* gem = nullptr;
    lumi::Object* energy = nullptr;
    CurrencyRewardConfig coinLook, gemLook, starLook;
    RewardRegistry registry;
    RewardManager* rewards = nullptr;
};

}  // namespace reward_test
