#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class ItemData;

// One reward, whatever pays it: credited by the reward manager, shown as an icon flying to its
// target, or, as a spend, only shown. Made by the payer and shared while it is shown.
struct RewardData {
    enum class RewardType {
        Energy = 0,
        MetaDecoration = 1,
        Currency = 2,
        Item = 3,
        Coins = 4,
        Gems = 5,
        Star = 6,
        SeasonPass = 7,
        AdFree = 8,
    };
    enum class RewardVisualType { Sprite = 0, Prefab = 1 };
    // The most one reward read from a file may pay: far above any reward of the game's content
    // (a shop package pays 1,500 coins), so a file cannot pay a fortune nor, summed, overflow.
    static constexpr int kMaxAmount = 100'000;

    bool isSpend = false;
    RewardType type = RewardType::Energy;
    RewardVisualType visualType = RewardVisualType::Sprite;
    std::string icon;            // sprite name
    std::string animatedPrefab;  // template name shown instead of the icon
    int amount = 0;
    std::string description;
    lumi::Ref<lumi::Object> targetUI;  // the screen element the icon flies to
    lumi::Vec2 targetOffset;
    float scale = 1;
    ItemData* itemData = nullptr;  // the item of an Item reward
    std::string source;            // where the reward comes from, in English
    bool credited = false;         // paid already: its icon only shows it
    bool shownHeld = false;        // its amount is held back from its counter until the icon lands
};

// The member name of a reward type ("Coins"), as log lines write it.
inline const char* RewardTypeName(RewardData::RewardType type) {
    static constexpr std::array<const char*, 9> kNames{
        "Energy", "MetaDecoration", "Currency", "Item", "Coins", "Gems", "Star", "SeasonPass", "AdFree"};
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "Unknown";
}
