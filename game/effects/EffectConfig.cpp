#include "game/effects/EffectConfig.h"

#include "game/board/AssetReader.h"

void EffectConfig::Read(AssetReader& reader) {
    reader.Field("effectName", effectName);
    reader.Field("effectDescription", effectDescription);
    reader.Field("effectIcon", effectIcon);
    reader.Field("priority", priority);
    reader.Field("blocksInteraction", blocksInteraction);
    reader.Field("effectColor", effectColor);
    reader.Field("animationDuration", animationDuration);
    std::string ease;
    reader.Field("easeType", ease);
    if (!ease.empty())
        easeType = lumi::ParseEase(ease);
}
