#pragma once

#include "game/board/items/ItemData.h"

class HomeEffectConfig;

// The home: rewards dedicated items and punishes neglect.
class HomeItemData : public ItemData {
public:
    HomeEffectConfig* homeConfig = nullptr;

    void Read(AssetReader& reader) override;
};
