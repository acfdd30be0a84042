#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class OrdersPanel;

// The orders strip and its cards, built in code. A card is 180 × 160: the customer's picture on a
// disc in the customer's colour at the top right with the name beside it (wrapping to two lines
// and shrinking to fit), up to three requirement rows (icon, name, quantity, done mark), the coin
// reward at the bottom left and the green complete button at the bottom right.
class OrderCardTemplates {
public:
    // The strip over the whole of `band`: cards from the right, a message while there is none.
    static OrdersPanel* Strip(lumi::Object& band);
    static lumi::Object* Card(lumi::Object& parent);
    static lumi::Object* RequirementRow(lumi::Object& parent);
};
