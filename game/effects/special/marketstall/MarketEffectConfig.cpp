/*
 * Fills the market stall's effect settings from an asset and makes the MarketEffect that runs on
 * them.
 */
#include "game/effects/special/marketstall/MarketEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/special/marketstall/MarketEffect.h"

std::unique_ptr<ItemEffect> MarketEffectConfig::CreateEffectInstance() const {
    // The effect is handed this config's address, not a copy, so the config has to stay alive as
    // long as the effect uses it.
    return std::make_unique<MarketEffect>(this);
}

void MarketEffectConfig::Read(AssetReader& reader) {
    // The base class reads its own fields first. The stall's fields follow, each under the name of
    // its member.
    EffectConfig::Read(reader);
    reader.Field("sellCooldown", sellCooldown);
    reader.Field("timerOverlayColor", timerOverlayColor);
    reader.Field("timerTextColor", timerTextColor);
    reader.Field("timerTextSize", timerTextSize);
    reader.Field("readyToSellColor", readyToSellColor);
    reader.Field("processingColor", processingColor);
    reader.Field("placeSaleScale", placeSaleScale);
    reader.Field("retrieveScale", retrieveScale);
    reader.Field("collectCoinsScale", collectCoinsScale);
    reader.Field("scaleAnimationDuration", scaleAnimationDuration);
    ReadEase(reader, "scaleEaseType", scaleEaseType);
    reader.Field("warningThreshold", warningThreshold);
    reader.Field("warningColor", warningColor);
}
