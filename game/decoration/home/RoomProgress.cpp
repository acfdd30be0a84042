/*
 * Takes a snapshot of a room's counts and formats it as bought over total.
 */
#include "game/decoration/home/RoomProgress.h"

#include "engine/text/Format.h"
#include "game/decoration/core/RoomRuntimeData.h"

RoomProgress RoomProgress::Of(const RoomRuntimeData& room) {
    // Filled in field order, total before purchased, the reverse of the text.
    return {room.DecorationCount(), room.PurchasedCount()};
}

std::string RoomProgress::Text() const {
    return lumi::Format("{0}/{1}", purchased, total);
}
