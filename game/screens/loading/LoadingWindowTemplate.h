#pragma once

namespace lumi {
class Object;
}

// The loading window: the game's name over a soft backdrop, the status text and a rounded
// progress bar with its percentage. It slides away when it closes.
lumi::Object* BuildLoadingWindow(lumi::Object& parent);
