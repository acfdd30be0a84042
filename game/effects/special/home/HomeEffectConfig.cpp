/*
 * Looks up dropped items in the home's dedication and punishment tables, creates the home's effect
 * and reads the settings from the asset.
 */
#include "game/effects/special/home/HomeEffectConfig.h"

#include <algorithm>

#include "game/board/assets/AssetReader.h"
#include "game/board/items/ItemData.h"
#include "game/effects/frozen/FrozenEffectConfig.h"
#include "game/effects/special/home/HomeEffect.h"

// Rows without a dedication item are skipped. The first match decides even when its reward is
// missing, and that null looks the same to the caller as no row at all.
ItemData* HomeEffectConfig::GetRewardForItem(const std::string& itemId) const {
    for (const ItemRewardData& row : rewardItems) {
        if (row.dedicationItemId && row.dedicationItemId->itemId == itemId)
            return row.rewardItem;
    }
    return nullptr;
}

// Empty entries in the list are passed over, since a link in the asset may be unset.
bool HomeEffectConfig::IsPunishmentItem(const std::string& itemId) const {
    return std::any_of(punishmentItem.begin(), punishmentItem.end(),
                       [&](const ItemData* item) { return item && item->itemId == itemId; });
}

// The effect keeps a plain pointer to this config, so the config has to outlive it.
std::unique_ptr<ItemEffect> HomeEffectConfig::CreateEffectInstance() const {
    return std::make_unique<HomeEffect>(this);
}

void HomeEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("neglectInterval", neglectInterval);
    reader.Link("frozenEffectConfig", frozenEffectConfig);
    // Runs once per row of the table; both columns are links to item definitions.
    reader.List("rewardItems", rewardItems, [](AssetReader& row, ItemRewardData& reward) {
        row.Link("dedicationItemId", reward.dedicationItemId);
        row.Link("rewardItem", reward.rewardItem);
    });
    reader.LinkList("punishmentItem", punishmentItem);
    reader.Field("normalColor", normalColor);
    reader.Field("rewardColor", rewardColor);
    reader.Field("punishmentColor", punishmentColor);
    reader.Field("neglectedColor", neglectedColor);
    reader.Field("rewardScale", rewardScale);
    reader.Field("punishmentScale", punishmentScale);
    ReadEase(reader, "animationEase", animationEase);
}
