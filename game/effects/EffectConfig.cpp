/*
 * Loads the fields shared by all effect configs from an asset reader, with eases read as text and
 * parsed.
 */
#include "game/effects/EffectConfig.h"

#include "game/board/assets/AssetReader.h"

void EffectConfig::Read(AssetReader& reader) {
    reader.Field("effectName", effectName);
    reader.Field("effectDescription", effectDescription);
    reader.Field("effectIcon", effectIcon);
    reader.Field("priority", priority);
    reader.Field("blocksInteraction", blocksInteraction);
    reader.Field("effectColor", effectColor);
    reader.Field("animationDuration", animationDuration);
    ReadEase(reader, "easeType", easeType);
}

void EffectConfig::ReadEase(AssetReader& reader, const char* member, lumi::Ease& ease) {
    std::string name;
    reader.Field(member, name);
    // The local name starts empty, so an absent or blank member never reaches ParseEase and `ease`
    // keeps its value.
    if (!name.empty())
        ease = lumi::ParseEase(name);
}
