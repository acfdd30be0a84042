/*
 * Runs the start-up sequence of GameInitializer in a real scene and checks what is shown, in which
 * order and at what game time. Build() wires the services, leaving out those a test names, and
 * RunToCompletion() steps frames until the completion signal arrives. Signal listeners and a probe
 * main window write into one journal, which the tests compare. Save files have to be written
 * before the sequence runs, because it reads them on the way. Signals, databases and the ad SDK
 * keep static state, so the fixture clears them before each test.
 */
#include "game/board/startup/GameInitializer.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ads/RewardedAdSdk.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/DataFolder.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/window/WindowController.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/startup/GameInitializerSignals.h"
#include "game/board/time/TimeManager.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/events/managers/EventManager.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/customers/CustomerDatabase.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/screens/windows/UIController.h"
#include "game/shop/ads/AdManager.h"
#include "game/shop/ads/TapsellInitializer.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/storage/save/SaveFileFixtures.h"
#include "tests/support/TempDataFolder.h"

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Object;
using lumi::Scene;
using lumi::Signals;

namespace {

// One thing the start-up showed, with the game time it happened at.
struct Beat {
    double time;
    std::string what;
};

// The main window of these tests: notes its opening in the journal.
class ProbeMainWindow : public lumi::WindowController {
public:
    // Keeps a reference to the fixture's journal, which therefore has to outlive the scene that
    // owns this window.
    explicit ProbeMainWindow(std::vector<Beat>& journal) : journal_(journal) {}

protected:
    void OnPropertiesSet() override { journal_.push_back({lumi::Time::GameTime(), "main"}); }

private:
    std::vector<Beat>& journal_;
};

// Which services the scene gets.
struct Wiring {
    // Each flag defaults to true, so a test names just what it leaves out, as in {.decorations =
    // false}. Designated initialisers have to follow the order of these fields.
    bool saveSystem = true;
    bool decorations = true;
    bool uiController = true;
};

// Owns the scene and the journal. Nothing is wired in the constructor, so a test can first write
// save files and then choose its services through Build().
class GameInitializerTest : public ::testing::Test {
protected:
    GameInitializerTest() {
        // Runs before Listen() below, since it would drop the fixture's own listeners as well.
        Signals::ClearAll();
        PlayerProgress::ResetForTests();
        ItemDatabase::ResetForTests();
        CustomerDatabase::ResetForTests();
        OrderDatabase::ResetForTests();
        lumi::RewardedAdSdk::ResetForTests();
        GameWindowTemplates::Register();
        // Registered after the game's own templates, so the probe has the last word on the main
        // window id.
        lumi::WindowTemplates::Register(ScreenIds::MainWindow, [this](Object& parent) {
            Object* root = parent.CreateChild(ScreenIds::MainWindow);
            root->AddComponent<ProbeMainWindow>(journal);
            return root;
        });
        Listen();
    }
    ~GameInitializerTest() override {
        // The scene goes first, while the journal, the room and the listeners its components may
        // still reach are alive. The listeners follow, because they hold a pointer to this
        // fixture.
        scene.reset();
        Signals::ClearAll();
        lumi::RewardedAdSdk::ResetForTests();
    }

    void Listen() {
        // Each listener gets its own copy of this lambda, so it stays valid after Listen()
        // returns; what it shares is the fixture pointer.
        auto note = [this](std::string what) {
            journal.push_back({lumi::Time::GameTime(), std::move(what)});
        };
        Signals::Get<ShowLoadingScreenSignal>().AddListener(
            this, [note](const std::string& text) { note("show " + text); });
        // The format drops trailing zeros, so 0.65 stays "0.65" and 1.0 is noted as "1".
        Signals::Get<UpdateLoadingProgressSignal>().AddListener(
            this, [note](const std::string& text, float f) { note(lumi::Format("{0} {1:0.##}", text, f)); });
        Signals::Get<HideLoadingScreenSignal>().AddListener(this, [note] { note("hide"); });
        Signals::Get<GameInitializationCompleteSignal>().AddListener(
            this, [note](bool firstTime) { note(firstTime ? "complete first-time" : "complete returning"); });
    }

    // Creates a fresh scene and returns the initializer in it. A service that is left out keeps
    // its default in Services, and the sequence reports it as null or not found. No frame has been
    // stepped on return, so a test can still change settings such as showDebugLogs.
    GameInitializer& Build(Wiring wiring = {}) {
        scene.emplace();
        Object* canvas = scene->CreateObject("Canvas");
        canvas->AddComponent<lumi::Canvas>();
        GameInitializer::Services services;
        services.timeManager = scene->CreateObject("TimeManager")->AddComponent<TimeManager>();
        if (wiring.saveSystem)
            services.saveSystem = scene->CreateObject("GameSaveSystem")->AddComponent<GameSaveSystem>();
        // The decoration manager is not part of Services; the sequence finds it through its static
        // instance, so leaving it out means not creating it at all.
        if (wiring.decorations) {
            livingRoom.roomId = "Room01";
            livingRoom.roomName = "Living room";
            livingRoom.unlockLevel = 1;
            scene->CreateObject("DecorationManager")
                ->AddComponent<DecorationManager>(std::vector<const RoomDefinition*>{&livingRoom});
        }
        services.eventManager =
            scene->CreateObject("EventManager")->AddComponent<Lumivale::Events::EventManager>();
        if (wiring.uiController) {
            // Names the two windows the start-up uses; the canvas was created first because the
            // controller takes it here.
            lumi::WindowFrameSettings windows{{ScreenIds::LoadingWindow, ScreenIds::MainWindow}};
            ui = scene->CreateObject("UIController")->AddComponent<UIController>(windows, *canvas);
            services.uiController = ui;
        }
        Object* ads = scene->CreateObject("Ads");
        ads->AddComponent<AdManager>();
        services.tapsellInitializer = ads->AddComponent<TapsellInitializer>();
        // Comes last because it takes the filled Services.
        initializer = scene->CreateObject("GameInitializer")->AddComponent<GameInitializer>(services);
        return *initializer;
    }

    // Steps until the start-up has announced its end (or gives up after a minute of frames).
    void RunToCompletion(float delta = 1 / 60.f) {
        // The limit counts frames, not seconds: 3600 frames are a minute at 1/60 s but half an
        // hour of game time at 0.5 s.
        for (int frame = 0; frame < 3600 && !Completed(); ++frame)
            scene->Step(delta);
        // A fatal failure leaves this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(Completed()) << "the start-up never finished";
    }
    // Looks at the last entry alone, so the completion signal has to be the final thing noted.
    // Stepping ends there, and anything later frames would add is not seen.
    bool Completed() const { return !journal.empty() && journal.back().what.starts_with("complete"); }

    std::vector<std::string> Whats() const {
        std::vector<std::string> whats;
        for (const Beat& beat : journal)
            whats.push_back(beat.what);
        return whats;
    }
    // Gives the time of the first entry with this prefix. A missing entry fails the test without
    // stopping it, as a fatal assertion cannot be used in a function that returns a value.
    double TimeOf(const std::string& prefix) const {
        for (const Beat& beat : journal) {
            if (beat.what.starts_with(prefix))
                return beat.time;
        }
        ADD_FAILURE() << "nothing began with " << prefix;
        return -1;
    }

    void WriteFile(const std::string& name) {
        ASSERT_TRUE(lumi::DataFolder::WriteText(name, savetest::ValidSaveText()));
    }

    // Declared first and so destroyed last, after everything that may still write a file.
    lumi::test::TempDataFolder data;
    LogCapture log;
    std::vector<Beat> journal;
    RoomDefinition livingRoom;  // outlives the scene
    std::optional<Scene> scene;
    // Both pointers belong to the scene and are valid only while it lives; ui stays null when the
    // controller is not wired.
    UIController* ui = nullptr;
    GameInitializer* initializer = nullptr;
};

const std::vector<std::string> kExpectedBeats = {
    "show آماده\u200cسازی اولیه...",
    "بارگیری کالاها... 0.1",
    "آماده\u200cسازی داده\u200cهای بازیکن... 0.2",
    "بارگیری انبار... 0.3",
    "بررسی داده\u200cهای ذخیره شده... 0.4",
    "آماده\u200cسازی خانه... 0.5",
    "بارگیری بازی... 0.65",
    "بارگیری واسط کاربری... 0.85",
    "نهایی سازی... 0.95",
    "تکمیل فرآیند... 1",
    "hide",
    "main",
};

TEST_F(GameInitializerTest, ShowsEveryStepInOrderThenOpensTheMainWindowAndAnnouncesLast) {
    Build();
    RunToCompletion();

    std::vector<std::string> expected = kExpectedBeats;
    expected.push_back("complete first-time");
    // Compares the whole journal, so a repeated, missing or swapped step fails as well as a wrong
    // text.
    EXPECT_EQ(Whats(), expected);
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_TRUE(ui->Frame()->IsOpen(ScreenIds::MainWindow));
    EXPECT_FALSE(ui->Frame()->IsOpen(ScreenIds::LoadingWindow));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[GameInitializer] === GAME INITIALIZATION COMPLETE ==="));
}

TEST_F(GameInitializerTest, CallsEveryServiceOnTheWay) {
    // Gives the save system something to load; without a file there would be no buffered data to
    // check below.
    WriteFile("game_save.json");
    Build();
    RunToCompletion();

    EXPECT_TRUE(CustomerDatabase::IsInitialized());
    EXPECT_TRUE(OrderDatabase::IsInitialized());
    EXPECT_TRUE(GameSaveSystem::Instance()->HasBufferedSaveData());
    EXPECT_TRUE(Lumivale::Events::EventManager::Instance()->IsInitialized());
    EXPECT_TRUE(DecorationManager::Instance()->IsReady());
    // The start-up also leaves a save file for the selected room, named after its roomId.
    EXPECT_TRUE(lumi::DataFolder::Exists("RoomSaves/roomsave_Room01.json"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "[GameInitializer] Room system initialized - Selected room: Room01"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[GameInitializer] Total rooms loaded: 1"));
    EXPECT_EQ(lumi::RewardedAdSdk::DebugMode(), 3);
    EXPECT_TRUE(lumi::RewardedAdSdk::HasConsent());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The player is new exactly when no save file can be used: a good backup without a main file
// takes the main file's place when the save system loads it, so that player is returning.
struct SaveFilesCase {
    bool main;
    bool backup;
    bool firstTime;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. It makes a failed case readable.
void PrintTo(const SaveFilesCase& c, std::ostream* os) {
    *os << "main " << c.main << ", backup " << c.backup;
}

class FirstTimePlayerTest : public GameInitializerTest,
                            public ::testing::WithParamInterface<SaveFilesCase> {};

TEST_P(FirstTimePlayerTest, IsDecidedByTheSaveFiles) {
    const SaveFilesCase files = GetParam();
    if (files.main)
        WriteFile("game_save.json");
    if (files.backup)
        WriteFile("game_save_backup.json");
    // Built only after the files are in place, so that the sequence finds them.
    Build();
    RunToCompletion();

    // The getter, the signal argument and the log line have to agree on the same decision.
    EXPECT_EQ(initializer->IsFirstTimePlaying(), files.firstTime);
    EXPECT_EQ(journal.back().what, files.firstTime ? "complete first-time" : "complete returning");
    EXPECT_TRUE(log.Contains(LogLevel::Info, files.firstTime ? "No save file found - First time player"
                                                             : "Save file found - Returning player"));
}

// All four combinations; only the one with neither file gives a new player.
INSTANTIATE_TEST_SUITE_P(SaveFiles, FirstTimePlayerTest,
                         ::testing::Values(SaveFilesCase{false, false, true},
                                           SaveFilesCase{true, false, false},
                                           SaveFilesCase{false, true, false},
                                           SaveFilesCase{true, true, false}));

// Before the main window has built the board there is nothing to save: no file, no claim, and
// no save is tried, so nothing warns of a board of no cells.
TEST_F(GameInitializerTest, FirstTimeSaveWithoutABoardWritesNothingAndClaimsNothing) {
    // The probe window lays out no board, so the first-time save finds nothing to write.
    Build();
    RunToCompletion();

    EXPECT_FALSE(lumi::DataFolder::Exists("game_save.json"));
    EXPECT_FALSE(log.Contains("Initial save created for new player"));
    EXPECT_FALSE(log.Contains("Invalid board dimensions"));
    EXPECT_FALSE(log.Contains("Save data validation failed!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[GameInitializer] Initial save deferred until the first board is laid out"));
}

// The loading window stays at least the minimum time, counted from the start up to the last step,
// then shows 1.0 for 0.3 s, and the main window opens 0.1 s after the hide.
TEST_F(GameInitializerTest, KeepsTheLoadingWindowUpForTheMinimumTimeOnFastFrames) {
    const float frame = 1 / 60.f;
    Build();
    RunToCompletion(frame);

    const double start = TimeOf("show");
    const double complete = TimeOf("تکمیل");
    // Waits are checked once per frame and can end up to one frame late, hence a range of 1.0 s to
    // about 1.017 s. The 1e-4 absorbs rounding in the summed frame times.
    EXPECT_GE(complete - start, 1.0 - 1e-4);
    EXPECT_LT(complete - start, 1.0 + frame + 1e-4);
    EXPECT_GE(TimeOf("hide") - complete, 0.3 - 1e-4);
    EXPECT_LT(TimeOf("hide") - complete, 0.3 + frame + 1e-4);
    EXPECT_GE(TimeOf("main") - TimeOf("hide"), 0.1 - 1e-4);
    EXPECT_LT(TimeOf("main") - TimeOf("hide"), 0.1 + frame + 1e-4);
    // Exact equality is meant: the window opens and the end is announced in the same frame.
    EXPECT_EQ(TimeOf("complete"), TimeOf("main"));
}

TEST_F(GameInitializerTest, GoesStraightOnWhenTheStepsTookLongerThanTheMinimum) {
    // Half a second is exact in binary, so the summed times carry no rounding error. It is also
    // longer than the 0.3 s and 0.1 s waits, each of which then takes a single frame.
    const float frame = 0.5f;
    WriteFile("game_save.json");  // a returning player: no wait before the save
    Build();
    RunToCompletion(frame);

    // The minimum time has already run out by the last step, so only the step's own frame lies
    // between the two texts.
    EXPECT_DOUBLE_EQ(TimeOf("تکمیل") - TimeOf("نهایی"), frame);
    EXPECT_DOUBLE_EQ(TimeOf("hide") - TimeOf("تکمیل"), frame);
    EXPECT_DOUBLE_EQ(TimeOf("main") - TimeOf("hide"), frame);
}

TEST_F(GameInitializerTest, SilencedLogsKeepTheErrorLines) {
    GameInitializer& sequence = Build({.saveSystem = false, .decorations = false});
    // Set before the first frame, so the steps of the sequence already run silenced.
    sequence.showDebugLogs = false;
    RunToCompletion();

    // The switch covers the lines with this prefix. The two errors are logged without it, which
    // lets this check and the ones below hold together.
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("[GameInitializer] "), std::string::npos) << line;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveSystem is null!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DecorationManager instance not found!"));
}

// A missing service ends only its own step; the sequence still finishes and announces.
struct MissingServiceCase {
    // Also becomes part of the test name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char* name;
    Wiring wiring;
    const char* error;
};
void PrintTo(const MissingServiceCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingServiceTest : public GameInitializerTest,
                           public ::testing::WithParamInterface<MissingServiceCase> {};

TEST_P(MissingServiceTest, EndsOnlyItsStep) {
    Build(GetParam().wiring);
    RunToCompletion();

    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().error));
    EXPECT_TRUE(initializer->IsInitialized());
    // The last entry is the completion, so this is the one before it. Without a UI controller no
    // main window opens, and the hide signal, which is still sent, comes last before the end.
    EXPECT_EQ(journal[journal.size() - 2].what, GetParam().wiring.uiController ? "main" : "hide");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[GameInitializer] Loading screen hidden, main UI visible"));
}

INSTANTIATE_TEST_SUITE_P(
    Services, MissingServiceTest,
    ::testing::Values(MissingServiceCase{"SaveSystem", {.saveSystem = false}, "SaveSystem is null!"},
                      MissingServiceCase{
                          "Decorations", {.decorations = false}, "DecorationManager instance not found!"},
                      MissingServiceCase{"UIController", {.uiController = false}, "UIController is null!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameInitializerTest, WithoutADecorationManagerLaterStepsOnlyReportItNotReady) {
    Build({.decorations = false});
    RunToCompletion();

    // The first step that needs the manager logs "instance not found"; later ones log this line
    // and go on without selecting a room or writing its save.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DecorationManager is not ready!"));
    EXPECT_FALSE(log.Contains("Room system initialized"));
    EXPECT_FALSE(lumi::DataFolder::Exists("RoomSaves/roomsave_Room01.json"));
}

TEST_F(GameInitializerTest, RoomStatusDumpWaitsForTheEndOfTheStartUp) {
    GameInitializer& sequence = Build();
    // One frame puts the sequence under way but far from its end. The log is then cleared, so the
    // dump's single line can be compared exactly.
    scene->Step(1 / 60.f);
    log.Clear();
    sequence.DebugRoomSystemStatus();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Game not initialized yet"});

    RunToCompletion();
    log.Clear();
    sequence.DebugRoomSystemStatus();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "=== ROOM SYSTEM STATUS ==="));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Total Rooms: 1"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "- Living room: Unlocked="));
}

TEST_F(GameInitializerTest, ASecondControllerRemovesItself) {
    GameInitializer& first = Build();
    // Empty services are enough, because the second controller gives way before it needs them. No
    // frame is stepped: by the time AddComponent returns, the first is still the instance and the
    // second's object is marked destroyed.
    auto* second = scene->CreateObject("Another")->AddComponent<GameInitializer>(GameInitializer::Services{});
    EXPECT_EQ(GameInitializer::Instance(), &first);
    EXPECT_TRUE(second->GetObject().IsDestroyed());
}

}  // namespace
