#pragma once

#include <array>
#include <string_view>

// The sound effects of the game. The values are stable; each name is also the name of the
// effect clip the engine synthesises for it.
enum class AudioID {
    ButtonClick = 0,
    KeyClick = 1,
    PurchaseSuccess = 2,
    MergeItem = 3,
    ItemPlace = 4,
    IceBreak = 5,
    BubblePop = 6,
    BubblePopB = 7,
    EnergyCollect = 8,
    GemCollect = 9,
    CoinCollect = 10,
    PopReward = 11,
    Celebrate = 12,
    Generate = 13,
    Select = 14,
};

// Every member's name, indexed by its value.
inline constexpr std::array<std::string_view, 15> kAudioIDNames{
    "ButtonClick", "KeyClick",  "PurchaseSuccess", "MergeItem",     "ItemPlace",
    "IceBreak",    "BubblePop", "BubblePopB",      "EnergyCollect", "GemCollect",
    "CoinCollect", "PopReward", "Celebrate",       "Generate",      "Select",
};

inline std::string_view AudioIDName(AudioID id) {
    return kAudioIDNames[static_cast<size_t>(id)];
}
