#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class NextItemHelper;

// The next-item panel's views, built in code: a dark pill in the strip below the board, between
// the home and inventory buttons, with the suggested item's icon at its right (a tick on it when
// the board holds enough), the count against the quantity beside it and the energy and merge
// path filling the rest.
class NextItemPanelTemplate {
public:
    static NextItemHelper* Build(lumi::Object& window);
};
