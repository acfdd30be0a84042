#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "tests/game/scene/HeadlessRun.h"

namespace {

using lumi::JsonValue;

constexpr const char* kSeason = "--now 2025-03-05T10:00:00";  // day 5 of March's season
// A new player played by the bot until level 3 has landed, which opens the home.
constexpr const char* kToLevelThree = "autoplay 1500 until log [LevelUp] Completed! New level: 3\n";
constexpr const char* kHomeButtons = "Canvas/UIFrame/HomeWindow/WindowButtons/";

// The real game, started headless on a new player's folder; what it shows is read from the
// scene dumps its script writes.
class StartUpWiringRunTest : public HeadlessRun {
protected:
    JsonValue Dump(const std::string& name) const {
        JsonValue dump;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(Read(name), dump, error)) << name << ": " << error;
        return dump;
    }
    std::string DumpStep(const std::string& name) const { return "dump-scene " + Path(name) + "\n"; }
    static const JsonValue* Find(const JsonValue& dump, const std::string& path) {
        for (const JsonValue& object : dump["objects"])
            if (object["path"] == path)
                return &object;
        return nullptr;
    }
    static int Listeners(const JsonValue& table, const std::string& name, const std::string& kind) {
        return table.contains(name) && table[name].contains(kind) ? table[name][kind].get<int>() : 0;
    }
    // A setting of the data folder, null when it has none.
    JsonValue Setting(const std::string& key) const {
        const JsonValue settings = lumi::JsonValue::parse(Read("data/settings.json"), nullptr, false);
        return settings.is_object() && settings.contains(key) ? settings[key] : JsonValue();
    }
};

// Everything the start-up sends has its listeners before its first step, and every screen
// element that rewards fly to or the tutorial points at is registered, shown or not: read
// after the first frame, and once the main window is open for the order side's own key.
TEST_F(StartUpWiringRunTest, EverythingTheStartUpSendsIsHeardAndEveryTargetIsRegistered) {
    WriteFile("look.txt",
              "frames 1\n" + DumpStep("first.json") + "wait 3\n" + DumpStep("open.json") + "quit\n");
    ASSERT_EQ(Run(std::string(kSeason) + " --script \"" + Path("look.txt") + "\""), 0) << log;
    const JsonValue first = Dump("first.json");
    const JsonValue open = Dump("open.json");

    struct Heard {
        const char* signal;
        const char* listener;
    };
    for (const Heard& heard : std::vector<Heard>{
             {"ShowLoadingScreenSignal", "UIController"},
             {"UpdateLoadingProgressSignal", "LoadingWindowController"},
             {"HideLoadingScreenSignal", "UIController"},
             {"GameLoadedSignal", "MainWindowController"},
             {"LoadFailedSignal", "MainWindowController"},
             {"GameSignals::InventoryChangedSignal", "InventoryManager"},
             {"GameSignals::InventoryChangedSignal", "GameSaveSystem"},
             {"GameSignals::StatusBarUpdateSignal", "StatusBarUI"},
             {"GameSignals::CoinsChangedSignal", "StatusBarUI"},
             {"GameSignals::LevelChangedSignal", "StatusBarUI"},
             {"GameSignals::LevelChangedSignal", "DecorationIndicatorManager"},
             {"GameSignals::InventoryRefreshedSignal", "OrdersPanel"},
             {"GameSignals::InventoryRefreshedSignal", "BoardView"},
             {"CustomerAddedSignal", "CustomerDialogueManager"},
             {"OrderWidgetCompletedSignal", "CustomerDialogueManager"},
             {"GameSignals::OpenDialogueWindowSignal", "UIController"},
             {"DialogueStartedSignal", "DialogueUI"},
             {"OpenTutorialSignal", "UIController"},
             {"GameSignals::ShowWindowSignal", "UIController"},
             {"GameSignals::OrderCompletedSignal", "SeasonPassNotificationProvider"},
         })
        EXPECT_EQ(Listeners(first["signals"], heard.signal, heard.listener), 1)
            << heard.signal << " by " << heard.listener;
    // The event manager announces every event's state when it starts.
    for (const char* follower :
         {"SeasonPassUITarget", "DailyRewardNotificationProvider", "SeasonPassNotificationProvider",
          "RelationshipGiftsNotificationProvider", "AdDailyEventNotificationProvider",
          "WordGuessingNotificationProvider", "DailyShopOfferNotificationProvider"})
        EXPECT_EQ(Listeners(first["eventManager"], "OnEventStateChanged", follower), 1) << follower;

    struct Target {
        const char* key;
        const char* path;
        const JsonValue* dump;
    };
    for (const Target& target : std::vector<Target>{
             {"Coin", "Canvas/UIFrame/MainWindow/StatusBar/Coins/Icon", &first},
             {"Gem", "Canvas/UIFrame/MainWindow/StatusBar/Gems/Icon", &first},
             {"Energy", "Canvas/UIFrame/MainWindow/StatusBar/Energy/Icon", &first},
             {"HomeButton", "Canvas/UIFrame/MainWindow/ToolBar/HomeButton", &first},
             {"InventoryButton", "Canvas/UIFrame/MainWindow/ToolBar/InventoryButton", &first},
             {"PrizeButton", "Canvas/UIFrame/MainWindow/PrizeButton", &first},
             {"SeasonPass", "Canvas/UIFrame/MainWindow/SeasonPass", &first},
             {"BackToBoardButton", "Canvas/UIFrame/HomeWindow/BackToBoardButton", &first},
             {"ShopCanvas", "Canvas", &first},
             {"OrderManager", "Canvas/UIFrame/MainWindow/Orders", &open},
         })
        EXPECT_EQ((*target.dump)["uiTargets"].value(target.key, ""), target.path) << target.key;

    EXPECT_EQ(log.find("No target registered"), std::string::npos) << log;
}

// A customer of the first cards greets as the game starts again for a player past the tutorial
// (seeded: the greeting's draw wins). A new player's first start opens the opening conversation
// over the board, and no bubble comes for a card under a window.
TEST_F(StartUpWiringRunTest, ACustomerOfTheFirstCardsGreetsAtTheStart) {
    PlayTheTutorial();
    // The bubble as it stands every quarter second of the first three.
    std::string script;
    constexpr int kLooks = 12;
    for (int i = 0; i < kLooks; ++i)
        script += "wait 0.25\n" + DumpStep("look" + std::to_string(i) + ".json");
    WriteFile("look.txt", script + "quit\n");
    ASSERT_EQ(Run(NowAfterLastSave() + " --seed 3 --script \"" + Path("look.txt") + "\""), 0) << log;
    const JsonValue last = Dump("look" + std::to_string(kLooks - 1) + ".json");
    std::set<std::string> names;
    for (const JsonValue& object : last["objects"])
        if (object["name"] == "CustomerName")
            names.insert(object["text"].get<std::string>());
    ASSERT_EQ(names.size(), 3u);

    std::ifstream file(std::string(LUMIVALE_ASSETS_DIR) + "/Data/Customers/Customers.json");
    std::stringstream text;
    text << file.rdbuf();
    std::set<std::string> greetings;
    for (const JsonValue& customer : JsonValue::parse(text.str()))
        if (names.contains(customer["customerName"].get<std::string>()))
            for (const JsonValue& line : customer["greetings"]["dialogues"])
                greetings.insert(line.get<std::string>());
    std::vector<std::string> said;
    for (int i = 0; i < kLooks; ++i)
        if (const JsonValue dump = Dump("look" + std::to_string(i) + ".json");
            const JsonValue* bubble = Find(dump, "Canvas/Tooltip/Content/Text"))
            said.push_back((*bubble)["text"].get<std::string>());
    ASSERT_FALSE(said.empty()) << "no customer spoke";
    EXPECT_TRUE(std::ranges::any_of(said, [&](const std::string& line) { return greetings.contains(line); }))
        << said.front();
}

// During a season the season button is there from the start, tucked away beyond the right edge
// where it covers nothing; a new player, played by the bot to level 3, sees the stars of the next
// order fly to it, the button popping out to take them, and the season counts them.
TEST_F(StartUpWiringRunTest, DuringASeasonTheButtonShowsAndALevelThreeOrderFliesItsStarsThere) {
    std::string script = "autoplay 1500 until log [LevelUp] Completed! New level: 3\n" +
                         DumpStep("level3.json") +
                         // From the moment the next order's items leave the board, through its flights.
                         "autoplay 300 until log items for order L03_\n";
    constexpr int kLooks = 14;
    for (int look = 0; look < kLooks; ++look)
        script += "wait 0.5\n" + DumpStep("flight" + std::to_string(look) + ".json");
    WriteFile("season.txt", script + "wait 2\nquit\n");
    ASSERT_EQ(Run(std::string(kSeason) + " --seed 1 --script \"" + Path("season.txt") + "\""), 0) << log;
    const JsonValue level3 = Dump("level3.json");
    const JsonValue* resting = Find(level3, "Canvas/UIFrame/MainWindow/SeasonPass");
    ASSERT_NE(resting, nullptr) << "the season button is there while the season runs";
    EXPECT_GE((*resting)["rect"]["x"].get<float>(), 720) << "at rest it waits wholly beyond the edge";

    int mostStars = 0;
    bool poppedOut = false;
    for (int look = 0; look < kLooks; ++look) {
        const JsonValue flight = Dump("flight" + std::to_string(look) + ".json");
        int stars = 0;
        for (const JsonValue& object : flight["objects"])
            stars += object["name"] == "RewardIcon" && object.value("sprite", "") == "emoji:⭐" ? 1 : 0;
        mostStars = std::max(mostStars, stars);
        const JsonValue* button = Find(flight, "Canvas/UIFrame/MainWindow/SeasonPass");
        poppedOut |= stars > 0 && button && (*button)["rect"]["x"].get<float>() < 720 - 96;
    }
    EXPECT_EQ(mostStars, 3) << "three stars on their way";
    EXPECT_TRUE(poppedOut) << "the button came out from the edge to take them";

    EXPECT_EQ(log.find("SeasonPass target not found"), std::string::npos);
    EXPECT_EQ(log.find("Season Pass UI target not registered"), std::string::npos);
    ExpectInOrder({"[LevelUp] Completed! New level: 3", "items for order L03_",
                   "[SeasonPass] +3 stars from Order Completion"});
}

// At home every event's button wears its red dot from the first start; the gift's and the ad
// gift's go once they are claimed. The shop's order items are picked from the orders on the board.
TEST_F(StartUpWiringRunTest, TheHomesButtonsWearTheirDotsAndTheShopPicksFromTheOrders) {
    const std::string home = kHomeButtons;
    WriteFile("home.txt", std::string(kToLevelThree) +
                              "tap-object Canvas/UIFrame/MainWindow/ToolBar/HomeButton\nwait 2\n" +
                              DumpStep("home.json") + "tap-object " + home +
                              "RelationshipGiftButton\nwait 1\n" +
                              "tap-object Canvas/UIFrame/RelationshipGiftWindow/Panel/ClaimButton\nwait 3\n" +
                              "tap-object Canvas/UIFrame/RelationshipGiftWindow/Panel/CloseButton\nwait 1\n" +
                              "tap-object " + home + "DailyADRewardButton\nwait 1\n" +
                              "tap-object Canvas/UIFrame/DailyAdRewardWindow/Panel/WatchAdButton\nwait 8\n" +
                              "tap-object Canvas/UIFrame/DailyAdRewardWindow/Panel/CloseButton\nwait 1\n" +
                              DumpStep("claimed.json") + "tap-object " + home + "ShopButton\nwait 2\n" +
                              DumpStep("shop.json") + "quit\n");
    ASSERT_EQ(Run(std::string(kSeason) + " --seed 1 --script \"" + Path("home.txt") + "\""), 0) << log;

    const JsonValue atHome = Dump("home.json");
    const JsonValue claimed = Dump("claimed.json");
    for (const char* button : {"DailyRewardButton", "SeasonPassButton", "RelationshipGiftButton",
                               "ShopButton", "WordGameButton", "DailyADRewardButton"}) {
        EXPECT_NE(Find(atHome, home + button + "/RedDot"), nullptr) << button;
        const bool taken =
            std::string(button) == "RelationshipGiftButton" || std::string(button) == "DailyADRewardButton";
        EXPECT_EQ(Find(claimed, home + button + "/RedDot") != nullptr, !taken) << button;
    }

    const JsonValue shop = Dump("shop.json");
    for (const char* slot : {"Slot0", "Slot1", "Slot2"})
        EXPECT_NE(Find(shop, std::string("Canvas/UIFrame/ShopWindow/ScrollView/Content/OrderItems/") + slot +
                                 "/Name"),
                  nullptr)
            << slot;
    EXPECT_EQ(Setting("OrderShop_Count"), 3);
    EXPECT_EQ(log.find("[OrderItemShopPanel] OrderManager.Instance is null."), std::string::npos);
}

}  // namespace
