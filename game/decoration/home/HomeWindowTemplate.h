#pragma once

namespace lumi {
class Object;
}

// The home window's view: the settings fan and the coin counter on top, the row of window
// buttons, the room view with its buy card, the room progress button and the way back below.
// Every window button is a named object ("ShopButton", "DailyRewardButton", ...) in the row
// "WindowButtons", so a feature can find it and hang a badge on it.
lumi::Object* BuildHomeWindow(lumi::Object& parent);

class RoomManager;
// The room view alone ("RoomView" under the parent): the room pictures, the buy card over them,
// and the place the spent coins fly to; their icons are made under `spendParent`.
RoomManager* BuildRoomView(lumi::Object& parent, lumi::Object& spendParent);
