#pragma once

#include <vector>

#include "engine/signal/Signal.h"

class CustomerData;
struct OrderPlaceholder;

// The strip finished moving its cards; it carries the strip's own list, in creation order.
struct QueueReorderedSignal : lumi::Signal<const std::vector<OrderPlaceholder>*> {};
// The strip made a card (its customer or none, the card's index in the strip's list).
struct CustomerAddedSignal : lumi::Signal<const CustomerData*, int> {};
