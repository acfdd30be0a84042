#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Json.h"

// The state records of the item effects, each kept as compact JSON in EffectSaveData's
// serializedData. Times are Unix seconds (UTC); float durations are seconds. A saveTimestamp is
// the capture time and is never read back.

struct TreasureChestEffectData {
    int generationsRemaining = 0;  // uses left
    bool isOpened = false;
    int maxGenerations = 0;
    bool canMergeWhenOpened = false;

    bool operator==(const TreasureChestEffectData&) const = default;
};
LUMI_JSON_RECORD(TreasureChestEffectData, generationsRemaining, isOpened, maxGenerations, canMergeWhenOpened)

struct GeneratorLimitedUseEffectData {
    int generationsRemaining = 0;
    int maxGenerations = 0;  // not read back

    bool operator==(const GeneratorLimitedUseEffectData&) const = default;
};
LUMI_JSON_RECORD(GeneratorLimitedUseEffectData, generationsRemaining, maxGenerations)

struct GeneratorCooldownEffectData {
    int generationsCount = 0;  // generations since the last cooldown
    bool isOnCooldown = false;
    int64_t cooldownStartTimestamp = 0;
    std::string generatorId;
    int64_t saveTimestamp = 0;

    bool operator==(const GeneratorCooldownEffectData&) const = default;
};
LUMI_JSON_RECORD(GeneratorCooldownEffectData, generationsCount, isOnCooldown, cooldownStartTimestamp,
                 generatorId, saveTimestamp)

struct TransmuterCooldownEffectData {
    float cooldownDuration = 0;  // the full cooldown; not read back
    bool isTransmuting = false;
    bool hasOutputReady = false;
    std::string inputItemId;
    std::string outputItemId;
    std::string transmuterId;  // not read back
    int64_t saveTimestamp = 0;

    bool operator==(const TransmuterCooldownEffectData&) const = default;
};
LUMI_JSON_RECORD(TransmuterCooldownEffectData, cooldownDuration, isTransmuting, hasOutputReady, inputItemId,
                 outputItemId, transmuterId, saveTimestamp)

struct FrozenEffectData {
    int turnsRemaining = 0;  // merges still needed to unfreeze

    bool operator==(const FrozenEffectData&) const = default;
};
LUMI_JSON_RECORD(FrozenEffectData, turnsRemaining)

struct DustEffectData {
    bool requiresMerge = true;  // the dust effect's requiresMergeToRemove, true on a new effect

    bool operator==(const DustEffectData&) const = default;
};
LUMI_JSON_RECORD(DustEffectData, requiresMerge)

// A dust cover has no state: it is saved with empty serializedData, so this is never written.
struct DustCoverEffectData {
    bool operator==(const DustCoverEffectData&) const = default;
};
LUMI_JSON_RECORD(DustCoverEffectData)

struct BubbleEffectData {
    bool isBubbled = false;
    int64_t bubbleStartTimestamp = 0;
    std::string bubbledItemId;
    float remainingTime = 0;  // at capture; not read back, restore works from the start time

    bool operator==(const BubbleEffectData&) const = default;
};
LUMI_JSON_RECORD(BubbleEffectData, isBubbled, bubbleStartTimestamp, bubbledItemId, remainingTime)

struct HomeEffectData {
    int64_t lastInteractionTimestamp = 0;

    bool operator==(const HomeEffectData&) const = default;
};
LUMI_JSON_RECORD(HomeEffectData, lastInteractionTimestamp)

struct MarketEffectData {
    bool hasItemForSale = false;
    std::string itemIdForSale;
    int sellPrice = 0;
    int64_t saleStartTimestamp = 0;

    bool operator==(const MarketEffectData&) const = default;
};
LUMI_JSON_RECORD(MarketEffectData, hasItemForSale, itemIdForSale, sellPrice, saleStartTimestamp)
