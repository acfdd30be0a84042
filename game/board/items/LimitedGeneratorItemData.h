#pragma once

#include "game/board/items/GeneratorItemData.h"

class GeneratorLimitedUseEffectConfig;

// A generator with a limited number of uses; it leaves the board when they run out.
class LimitedGeneratorItemData : public GeneratorItemData {
public:
    GeneratorLimitedUseEffectConfig* limitedUseConfig = nullptr;

    void Read(AssetReader& reader) override;
};
