#pragma once

#include <array>
#include <string_view>

// The ids of the full-screen windows; each id is its own name, and each window template is
// named by its id. "SettingWindow" is reserved: no window is built under it.
class ScreenIds {
public:
    static constexpr const char* MainWindow = "MainWindow";
    static constexpr const char* InfoItemWindow = "InfoItemWindow";
    static constexpr const char* InventoryWindow = "InventoryWindow";
    static constexpr const char* DialogueWindow = "DialogueWindow";
    static constexpr const char* LevelUpWindow = "LevelUpWindow";
    static constexpr const char* HomeWindow = "HomeWindow";
    static constexpr const char* DailyRewardWindow = "DailyRewardWindow";
    static constexpr const char* RelationshipGiftWindow = "RelationshipGiftWindow";
    static constexpr const char* SeasonPassWindow = "SeasonPassWindow";
    static constexpr const char* LoadingWindow = "LoadingWindow";
    static constexpr const char* ShopWindow = "ShopWindow";
    static constexpr const char* VisionBoardWindow = "VisionBoardWindow";
    static constexpr const char* WordGuessingWindow = "WordGuessingWindow";
    static constexpr const char* DailyAdRewardWindow = "DailyAdRewardWindow";
    static constexpr const char* SettingWindow = "SettingWindow";
    static constexpr const char* OutOfEnergyWindow = "OutOfEnergyWindow";

    // The tutorial windows go by their class names, which the tutorial steps name.
    static constexpr std::array<const char*, 10> TutorialWindows = {
        "BackToBoardTutorialWindow", "ClaimFirstPrizeWindow",    "CompleteOrderWindow",
        "DecorationTutorialWindow",  "HomeButtonTutorialWindow", "InventoryButtonTutorialWindow",
        "InventoryTutorialWindow",   "MergeTutorialWindow",      "RestoreFromInventoryTutorialWindow",
        "TapGeneratorWindow",
    };
};
