#pragma once

#include "engine/ui/TextBase.h"

namespace lumi {

// A Persian text: right-to-left paragraph, Western digits shown as Persian digits, right and
// top aligned by default. The string is shaped as the code built it; bidi alone orders it.
class RtlText : public TextBase {
public:
    RtlText() : TextBase(TextDirection::Rtl, {HorizontalAlignment::Right, VerticalAlignment::Top}) {}
};

}  // namespace lumi
