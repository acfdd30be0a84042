/*
 * Reads the pool's package links from its asset.
 */
#include "game/shop/dailyoffer/DailyOfferPool.h"

#include "game/board/assets/AssetReader.h"
#include "game/shop/core/ShopPackage.h"

void DailyOfferPool::Read(AssetReader& reader) {
    reader.LinkList("packages", packages);
}
