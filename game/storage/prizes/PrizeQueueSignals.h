#pragma once

#include <vector>

#include "engine/signal/Signal.h"

class ItemData;

// The prize stack changed: the item of every prize, one entry a prize (not a copy), top first.
struct PrizeQueueChangedSignal : lumi::Signal<std::vector<ItemData*>> {};
