/*
 * Checks the rooms the game ships, loaded through DataAssets, where the other room tests make
 * theirs in code. Each test loads the rooms through ShippedRooms and walks their definitions in
 * the order returned. A room added to the game's data has to meet these rules on levels, ids,
 * texts, placement, colouring and dialogue.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "game/board/assets/DataAssets.h"
#include "game/decoration/core/DecorationDefinition.h"
#include "game/decoration/core/RoomDefinition.h"
#include "game/decoration/core/RoomFiles.h"
#include "game/orders/dialogue/DialogueCache.h"
#include "game/scene/Features.h"

namespace {

// Each test calls this for itself, so none depends on another having loaded the assets.
std::vector<RoomDefinition*> ShippedRooms() {
    Features::EnsureRegistered();
    DataAssets::EnsureLoaded();
    return DataAssets::All<RoomDefinition>();
}

// Judges by the first byte only. The mask drops the two low bits, so 0xDB becomes 0xD8 and
// matches, while a Latin A (0x41) becomes 0x40 and does not. Text that opens with a digit, space
// or quote mark fails even if Persian follows.
bool IsPersian(const std::string& text) {
    // Arabic-script letters are two bytes in UTF-8, led by 0xD8..0xDB.
    return !text.empty() && (static_cast<unsigned char>(text[0]) & 0xFC) == 0xD8;
}

TEST(RoomContentTest, ThreeOrMoreRoomsUnlockByLevelWithTheLivingRoomFirst) {
    const std::vector<RoomDefinition*> rooms = ShippedRooms();
    ASSERT_GE(rooms.size(), 3u);
    EXPECT_EQ(rooms.front()->roomId, "Room01");
    EXPECT_EQ(rooms.front()->unlockLevel, 1);
    // The rise is strict: no two rooms may share an unlock level.
    for (size_t i = 1; i < rooms.size(); ++i)
        EXPECT_GT(rooms[i]->unlockLevel, rooms[i - 1]->unlockLevel) << rooms[i]->roomId;
}

TEST(RoomContentTest, EveryRoomIsCompleteAndColoursFullyWithItsLastDecoration) {
    // Declared outside the loop over rooms, so a decoration id must be unique across the whole
    // game, not just within its room.
    std::set<std::string> ids;
    for (const RoomDefinition* room : ShippedRooms()) {
        SCOPED_TRACE(room->roomId);
        EXPECT_TRUE(RoomFiles::IsValidRoomId(room->roomId));
        EXPECT_TRUE(IsPersian(lumi::Localization::Get("ItemUI", room->roomId)));
        std::vector<std::string> missing;
        EXPECT_TRUE(room->ValidateRoomPrefab(missing)) << "not placed: " << missing.size();
        ASSERT_GE(room->defaultDecorations.size(), 8u);
        ASSERT_LE(room->defaultDecorations.size(), 12u);
        // Starting from 0 with a strict comparison, the first decoration must already add colour.
        // The last must reach exactly 255.
        float previous = 0;
        for (const DecorationDefinition* decoration : room->defaultDecorations) {
            ASSERT_NE(decoration, nullptr);
            EXPECT_TRUE(ids.insert(decoration->decorationId).second) << decoration->decorationId << " twice";
            EXPECT_TRUE(IsPersian(decoration->displayName)) << decoration->decorationId;
            // A decoration may not ask for a lower level than the room that holds it.
            EXPECT_GE(decoration->unlockLevel, room->unlockLevel) << decoration->decorationId;
            EXPECT_GT(decoration->goldCost, 0);
            EXPECT_FALSE(decoration->icon.empty());
            // Listed in the order they are offered, each colouring more of the room.
            EXPECT_GT(decoration->progressValue, previous) << decoration->decorationId;
            previous = decoration->progressValue;
        }
        EXPECT_EQ(previous, 255);
    }
}

TEST(RoomContentTest, EachDecorationOpensItsConversation) {
    const std::vector<RoomDefinition*> rooms = ShippedRooms();
    for (const DecorationDefinition* decoration : rooms.front()->defaultDecorations)
        EXPECT_EQ(decoration->dialogueFile, "LivingRoom_Build");
    for (const RoomDefinition* room : rooms) {
        for (const DecorationDefinition* decoration : room->defaultDecorations) {
            ASSERT_FALSE(decoration->dialogueFile.empty()) << decoration->decorationId;
            // The conversation is looked up by the decoration's id inside its dialogue file, so
            // renaming an id means renaming its conversation too.
            EXPECT_NE(DialogueCache::GetConversationByID(decoration->dialogueFile, decoration->decorationId),
                      nullptr)
                << decoration->decorationId;
        }
    }
}

}  // namespace
