/*
 * Loads the streak's step amounts and icon from the data asset.
 */
#include "game/events/wordgame/WordGameRewardTrack.h"

#include "game/board/assets/AssetReader.h"

void WordGameRewardTrack::Read(AssetReader& reader) {
    reader.Field("amounts", amounts);
    reader.Field("icon", icon);
}
