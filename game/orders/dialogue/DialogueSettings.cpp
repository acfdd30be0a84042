/*
 * Fills the dialogue's tunables from a data asset, field by field, and hands out the loaded asset
 * by name.
 */
#include "game/orders/dialogue/DialogueSettings.h"

#include "game/board/assets/AssetReader.h"
#include "game/board/assets/DataAssets.h"

void DialogueSettings::Read(AssetReader& reader) {
    reader.Field("textSpeed", textSpeed);
    reader.Field("skipTypingOnClick", skipTypingOnClick);
    std::vector<std::string> colors;
    reader.Field("choiceColors", colors);
    // File order is kept, because the panel picks an answer's colour by its position.
    for (const std::string& hex : colors)
        choiceColors.push_back(lumi::Color::FromHex(hex.c_str()));
    reader.Field("defaultAvatar", defaultAvatar);
    reader.Field("hideAvatarWhenEmpty", hideAvatarWhenEmpty);
    reader.Enum("skipRewardType", skipRewardType,
                {{"Energy", RewardData::RewardType::Energy},
                 {"Coins", RewardData::RewardType::Coins},
                 {"Gems", RewardData::RewardType::Gems}});
    reader.Field("skipRewardAmount", skipRewardAmount);
    reader.Field("skipRewardDescription", skipRewardDescription);
}

const DialogueSettings& DialogueSettings::Current() {
    // Loading is ensured before the lookup. The defaults are static because a reference to them is
    // returned and must outlive the call.
    DataAssets::EnsureLoaded();
    static const DialogueSettings defaults;
    const DialogueSettings* loaded = DataAssets::Find<DialogueSettings>(kAssetName);
    return loaded ? *loaded : defaults;
}
