#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace lumi {

// Lays its children out in a column, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace lumi
