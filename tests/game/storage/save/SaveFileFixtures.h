#pragma once

#include <string>

#include "engine/data/Json.h"

namespace savetest {

// A save record of an empty board of the given size, with `items` cells holding an item.
inline lumi::JsonValue BoardRecord(int width, int height, int items = 0, int slots = -1) {
    lumi::JsonValue cells = lumi::JsonValue::array();
    const int count = slots < 0 ? width * height : slots;
    for (int i = 0; i < count; ++i) {
        const bool filled = i < items;
        cells.push_back({{"x", i / height},
                         {"y", i % height},
                         {"itemId", filled ? "screw_1" : ""},
                         {"hasItem", filled},
                         {"effects", lumi::JsonValue::array()}});
    }
    lumi::JsonValue board = {{"slots", cells}, {"width", width}, {"height", height}, {"itemCount", items}};
    return {{"boardData", board}, {"saveVersion", "1.0"}};
}

inline std::string ValidSaveText() {
    return lumi::Json::Dump(BoardRecord(7, 9), lumi::JsonStyle::Pretty);
}

}  // namespace savetest
