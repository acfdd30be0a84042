#pragma once

namespace lumi {
class Object;
}

// The vision board window: a panel with its title and close button over a dimmed home, and the
// list its controller fills with one card a room.
lumi::Object* BuildVisionBoardWindow(lumi::Object& parent);

// One room's card and the line between two cards.
lumi::Object* BuildVisionBoardRoomItem(lumi::Object& parent);
lumi::Object* BuildVisionBoardSeparator(lumi::Object& parent);
