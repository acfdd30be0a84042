#pragma once

#include "engine/ui/TextBase.h"

namespace lumi {

// A plain text: left-to-right paragraph, digits as written, left and top aligned by default.
class Text : public TextBase {
public:
    Text() : TextBase(TextDirection::Ltr, {HorizontalAlignment::Left, VerticalAlignment::Top}) {}
};

}  // namespace lumi
