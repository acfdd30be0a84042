#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class PrizeQueue;
class PrizeSlotUI;

// The prize stack's look, built in code: a square gift button (the UI target "PrizeButton")
// that shows a faded gift while the stack is empty and the top prize's slot otherwise, with the
// counter in a pill below it.
class PrizeQueueTemplate {
public:
    // The button under the parent, placed by the caller, carrying the PrizeQueue.
    static PrizeQueue* Build(lumi::Object& parent);
    // One slot: the green plate with the item's icon, a pulsing ring and the number of copies.
    static PrizeSlotUI* Slot(lumi::Object& parent);
};
