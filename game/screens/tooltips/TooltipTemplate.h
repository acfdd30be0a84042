#pragma once

namespace lumi {
class Object;
}

// The tooltip bubble's template: a cream rounded bubble with a soft shadow, a diamond arrow that
// pokes out of one edge, and the text (wrapped past a width) beside an optional icon on its
// right. Builds it under the parent, named "Tooltip", with its TooltipUI; pointer hits pass
// through it.
lumi::Object* BuildTooltipBubble(lumi::Object& parent);
