#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace lumi {

// Lays its children out in a row, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace lumi
