#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/WriteGroup.h"
#include "game/board/grid/BoardSaveSection.h"
#include "game/board/progress/PlayerProgressSaveSection.h"
#include "game/decoration/core/RoomSaveData.h"
#include "game/orders/Order.h"
#include "game/orders/OrderDatabase.h"
#include "game/storage/save/GameSaveData.h"
#include "tests/game/scene/HeadlessRun.h"
#include "tests/support/FixedStart.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What a returning player does in a couple of minutes: hands in orders, sells at the stall, pops
// a bubble with gems, buys a decoration, claims the weekly login and the daily offer, and buys a
// shop bundle. Each is a transaction the log names ("[Transaction] NAME saved: coins C, gems G").
// The stall, the screw sold there and the bubbled screw go on the cells STALL, SCREW and BUBBLE.
constexpr const char* kScript = R"(wait 2.5
fill-order 1
wait 0.3
complete-order 1
wait 3.5
fill-order 1
wait 0.3
complete-order 1
wait 3.5
place-item market_stall STALL
place-item screw_4 SCREW
wait 0.3
drag-cell SCREW STALL
wait 1.5
place-item screw_1 BUBBLE
bubble-cell BUBBLE
wait 0.3
tap-cell BUBBLE
wait 0.3
tap-object Canvas/UIFrame/MainWindow/ToolBar/Panel/PurchaseButton
wait 2
dev Test Add Coins
open-home
wait 2.5
buy-decoration
wait 3
tap-object SkipAllButton
wait 1.5
tap-object Canvas/UIFrame/HomeWindow/WindowButtons/DailyRewardButton
wait 1.5
tap-object Canvas/UIFrame/DailyRewardWindow/Panel/ClaimButton
wait 3
tap-object Canvas/UIFrame/HomeWindow/WindowButtons/ShopButton
wait 1.5
tap-object Canvas/UIFrame/ShopWindow/ScrollView/Content/DailyOffer/ClaimButton
wait 2
tap-object Canvas/UIFrame/ShopWindow/ScrollView/Content/Bundles/BundleCard/PurchaseButton
wait 3
quit
)";

constexpr int kKills = 10;

// The records the files hold and the balances the save holds, as a start finds them.
struct DiskState {
    int coins = 0;
    int gems = 0;
    int ordersCompleted = 0;
    int decorationsBought = 0;
    int claims = 0;  // weekly login days and daily offers claimed
    int purchases = 0;
    int seasonStars = 0;

    bool operator==(const DiskState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DiskState& s) {
    return out << "{coins " << s.coins << ", gems " << s.gems << ", orders " << s.ordersCompleted
               << ", decorations " << s.decorationsBought << ", claims " << s.claims << ", purchases "
               << s.purchases << ", stars " << s.seasonStars << "}";
}

// One transaction of the reference run: its name and the balances it saved.
struct Commit {
    std::string name;
    int coins;
    int gems;
};

class KillAtAnyInstantTest : public HeadlessRun {
protected:
    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A returning player's data folder: a copy of the first session, the tutorial played.
    void ReturningPlayer(const std::string& data) const { CopyFolder("played", data); }

    // The script with its cells named: the last free cells of the played board, column by column,
    // clear of the first ones, where the orders' items are put.
    std::string Script() const {
        std::vector<std::string> free;
        GameSaveData save;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(ReadFile(Path("played/game_save.json")), save, error)) << error;
        const BoardSaveData board = save.Get<BoardSaveSection>();
        std::set<std::pair<int, int>> taken;
        for (const BoardSlotSaveData& slot : board.slots)
            if (slot.hasItem)
                taken.insert({slot.x, slot.y});
        for (int x = 0; x < board.width; ++x)
            for (int y = 0; y < board.height; ++y)
                if (!taken.contains({x, y}))
                    free.push_back(std::to_string(x) + " " + std::to_string(y));
        EXPECT_GE(free.size(), 3u) << "no room on the board for the stall and the bubble";
        std::string script = kScript;
        const char* names[] = {"STALL", "SCREW", "BUBBLE"};
        for (size_t i = 0; i < 3 && i < free.size(); ++i)
            for (size_t at = script.find(names[i]); at != std::string::npos; at = script.find(names[i]))
                script.replace(at, std::string(names[i]).size(), free[free.size() - 1 - i]);
        return script;
    }

    // Starts the real game headless on the folder, on the tests' fixed clock and seed; the log
    // goes to `log`.
    pid_t Start(const std::string& data, const std::vector<std::string>& extra, const std::string& log) const {
        std::vector<std::string> args = {LUMIVALE_EXECUTABLE, "--headless", "--dev", "--data-dir", Path(data)};
        args.insert(args.end(), extra.begin(), extra.end());
        args = lumi::test::WithFixedStart(args);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, Path(log).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        return failed ? -1 : pid;
    }
    static int Wait(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::vector<Commit> Commits(const std::string& log) {
        std::vector<Commit> commits;
        static const std::regex line(R"(\[Transaction\] (.+) saved: coins (-?\d+), gems (-?\d+))");
        for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
            commits.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3])});
        return commits;
    }

    DiskState Disk(const std::string& data) const {
        const fs::path root = Path(data);
        DiskState state;
        std::string error;
        // Without a save the game starts a new player.
        PlayerProgressSaveSection::Record progress;
        if (GameSaveData save; lumi::Json::Parse(ReadFile(root / "game_save.json"), save, error))
            progress = save.Get<PlayerProgressSaveSection>();
        state.coins = progress.coins;
        state.gems = progress.gems;
        for (const auto& entry : fs::directory_iterator(root / "Orders")) {
            OrderDatabase::OrderCollection file;
            if (entry.path().extension() == ".json" && OrderDatabase::ParseOrderFile(ReadFile(entry), file, error))
                for (const Order& order : file.orders)
                    state.ordersCompleted += order.isCompleted ? 1 : 0;
        }
        if (fs::exists(root / "RoomSaves"))
            for (const auto& entry : fs::directory_iterator(root / "RoomSaves")) {
                RoomSaveData room;
                if (lumi::Json::Parse(ReadFile(entry), room, error))
                    state.decorationsBought += static_cast<int>(room.purchasedDecorationIds.size());
            }
        lumi::JsonValue events;
        if (lumi::Json::Parse(ReadFile(root / "events_save.json"), events, error) && events.contains("savedEvents"))
            for (const lumi::JsonValue& event : events["savedEvents"]) {
                lumi::JsonValue custom;
                if (!lumi::Json::Parse(event.value("customData", std::string("{}")), custom, error))
                    continue;
                const std::string id = event.value("eventId", std::string());
                if (id == "weekly_daily_reward")
                    for (const lumi::JsonValue& day : custom.value("claimedDays", lumi::JsonValue::array()))
                        state.claims += day.get<bool>() ? 1 : 0;
                if (id == "daily_shop_offer" && custom.value("hasClaimedToday", false))
                    ++state.claims;
                if (id == "season_pass")
                    state.seasonStars = custom.value("totalStarsEarned", 0);
            }
        lumi::JsonValue settings;
        if (lumi::Json::Parse(ReadFile(root / "settings.json"), settings, error))
            for (const auto& [key, value] : settings.items())
                if (key.starts_with("ShopPurchaseCount_") && value.is_number_integer())
                    state.purchases += value.get<int>();
        return state;
    }

    // The states a stop may leave: before any transaction, and after each one of the reference.
    static std::vector<DiskState> Consistent(const DiskState& start, const std::vector<Commit>& commits,
                                             int starsPerOrder) {
        std::vector<DiskState> states{start};
        DiskState state = start;
        for (const Commit& commit : commits) {
            state.coins = commit.coins;
            state.gems = commit.gems;
            if (commit.name == "order completion") {
                ++state.ordersCompleted;
                state.seasonStars += starsPerOrder;
            }
            state.decorationsBought += commit.name == "decoration purchase" ? 1 : 0;
            state.claims += commit.name == "event claim" ? 1 : 0;
            state.purchases += commit.name == "shop purchase" ? 1 : 0;
            states.push_back(state);
        }
        return states;
    }
};

// The game killed at random instants while it plays, then started again: whatever the instant,
// every record on disk comes with its balance change, and none is there twice.
TEST_F(KillAtAnyInstantTest, EveryRecordOnDiskHasItsBalanceSavedWithIt) {
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorial("played"));
    ReturningPlayer("reference");
    std::ofstream(Path("play.txt")) << Script();
    const Clock::time_point started = Clock::now();
    ASSERT_EQ(Wait(Start("reference", {"--script", Path("play.txt")}, "reference.log")), 0);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    const std::vector<Commit> commits = Commits(ReadFile(Path("reference.log")));
    const DiskState finished = Disk("reference");
    // The script reached every flow.
    for (const char* flow : {"order completion", "market sale", "paid item action", "decoration purchase",
                             "event claim", "shop purchase"})
        EXPECT_TRUE(std::any_of(commits.begin(), commits.end(), [flow](const Commit& c) { return c.name == flow; }))
            << flow << "\n" << ReadFile(Path("reference.log"));

    ReturningPlayer("fresh");
    ASSERT_EQ(Wait(Start("fresh", {"--frames", "30"}, "fresh.log")), 0);
    const DiskState start = Disk("fresh");
    // The season's stars the tutorial's orders brought are there before the first transaction.
    ASSERT_GT(finished.ordersCompleted, start.ordersCompleted);
    const int starsPerOrder =
        (finished.seasonStars - start.seasonStars) / (finished.ordersCompleted - start.ordersCompleted);
    const std::vector<DiskState> consistent = Consistent(start, commits, starsPerOrder);
    EXPECT_EQ(consistent.back(), finished) << "the reference run ends as its transactions say";

    std::mt19937 random(26);
    std::uniform_real_distribution<double> instant(0.05 * seconds, 1.0 * seconds);
    for (int round = 0; round < kKills; ++round) {
        const double at = instant(random);
        SCOPED_TRACE("killed " + std::to_string(at) + " s into a run of " + std::to_string(seconds) + " s");
        ReturningPlayer("killed");
        const pid_t game = Start("killed", {"--script", Path("play.txt")}, "killed.log");
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::duration<double>(at));
        kill(game, SIGKILL);
        Wait(game);
        ASSERT_EQ(Wait(Start("killed", {"--frames", "30"}, "restart.log")), 0) << ReadFile(Path("restart.log"));
        EXPECT_FALSE(fs::exists(Path("killed") + "/" + lumi::WriteGroup::kJournalFile));
        const DiskState found = Disk("killed");
        EXPECT_NE(std::find(consistent.begin(), consistent.end(), found), consistent.end())
            << "a record without its balance, or twice: " << found << "\nafter "
            << Commits(ReadFile(Path("killed.log"))).size() << " transactions";
    }
}

}  // namespace
