/*
 * Runs the start-up as a single routine whose steps are awaited one after another, from showing
 * the loading window to opening the main window. Each step reports a text and a fraction through
 * signals and gives up at least a frame when it succeeds. Static stores are set up first, then the
 * save is loaded, and rooms and interface follow. A step that misses its service logs an error and
 * ends early, but the sequence still goes on to the next one. The completion signal comes last and
 * tells listeners whether this is a first-time player.
 */
#include "game/board/startup/GameInitializer.h"

#include <vector>

#include "engine/clock/ProcessClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardSaveSection.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/startup/GameInitializerSignals.h"
#include "game/board/time/TimeManager.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "game/events/managers/EventManager.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/customers/CustomerDatabase.h"
#include "game/screens/windows/UIController.h"
#include "game/shop/ads/TapsellInitializer.h"
#include "game/storage/save/GameSaveSystem.h"

using lumi::NextFrame;
using lumi::Routine;
using lumi::Signals;
using lumi::WaitForSeconds;

namespace {

// The loading window's texts; "\u200c" is the zero-width non-joiner inside a Persian word.
constexpr const char* kPreparingText = "آماده\u200cسازی اولیه...";
constexpr const char* kLoadingItemsText = "بارگیری کالاها...";
constexpr const char* kPreparingPlayerDataText = "آماده\u200cسازی داده\u200cهای بازیکن...";
constexpr const char* kLoadingInventoryText = "بارگیری انبار...";
constexpr const char* kCheckingSavedDataText = "بررسی داده\u200cهای ذخیره شده...";
constexpr const char* kPreparingHomeText = "آماده\u200cسازی خانه...";
constexpr const char* kLoadingGameText = "بارگیری بازی...";
constexpr const char* kLoadingInterfaceText = "بارگیری واسط کاربری...";
constexpr const char* kFinishingText = "نهایی سازی...";
constexpr const char* kCompleteText = "تکمیل فرآیند...";

// The first-time save waits this long after the room files are written.
constexpr float kFirstSaveDelay = 0.2f;
// The loading window shows 1.0 this long before it is hidden, and the main window opens this
// long after that.
constexpr float kCompleteHoldTime = 0.3f;
constexpr float kMainWindowDelay = 0.1f;

}  // namespace

void GameInitializer::Awake() {
    ClaimInstance();
}

void GameInitializer::Start() {
    StartRoutine(InitializeGameSequence());
}

Routine GameInitializer::InitializeGameSequence() {
    // Taken before the first step, so the work itself counts towards the minimum loading time.
    const double startTime = lumi::Time::GameTime();
    Log("=== GAME INITIALIZATION STARTED ===");
    co_await ShowLoadingScreen();
    co_await InitializeCoreSystems();
    co_await CheckSaveFileStatus();
    co_await InitializeRoomSystem();
    co_await InitializeGameData();
    co_await InitializeUI();
    co_await PostInitializationSetup();

    if (TapsellInitializer* ads = services_.tapsellInitializer.Get())
        ads->Initialize();
    // Only the rest of the minimum is waited for: with a minimum of 2 s and 1.4 s spent, another
    // 0.6 s. Slower start-ups do not wait at all.
    const double elapsed = lumi::Time::GameTime() - startTime;
    if (elapsed < minimumLoadingTime)
        co_await WaitForSeconds(static_cast<float>(minimumLoadingTime - elapsed));

    co_await HideLoadingScreen();
    // Set before the completion signal, so its listeners already find the game initialized.
    isInitialized = true;
    Log("=== GAME INITIALIZATION COMPLETE ===");
    lumi::Log::Info(lumi::Format("Start-up complete {0:F0} ms after the start", lumi::ProcessClock::Milliseconds()));
    Signals::Get<GameInitializationCompleteSignal>().Dispatch(isFirstTimePlaying);
}

Routine GameInitializer::ShowLoadingScreen() {
    Log("Step 1: Showing Loading Screen");
    Signals::Get<ShowLoadingScreenSignal>().Dispatch(kPreparingText);
    co_await NextFrame();
}

Routine GameInitializer::InitializeCoreSystems() {
    UpdateLoadingProgress(kLoadingItemsText, 0.1f);
    // Has to run before the save is loaded: it anchors energy on now and clears the pending
    // level-up, which would throw away the part of a cycle that loading carries over.
    PlayerProgress::Initialize();
    ItemDatabase::Initialize();
    CustomerDatabase::Initialize();
    OrderDatabase::Initialize();
    co_await NextFrame();

    UpdateLoadingProgress(kPreparingPlayerDataText, 0.2f);
    // Precedes LoadGame, because restoring the player's progress can register the energy timer
    // with the time service.
    if (TimeManager* time = services_.timeManager.Get())
        time->Initialize();
    if (GameSaveSystem* saves = services_.saveSystem.Get())
        saves->LoadGame();
    if (Lumivale::Events::EventManager* events = services_.eventManager.Get())
        events->Initialize();
    co_await NextFrame();

    // Only the text and fraction change here; the load has already run above.
    UpdateLoadingProgress(kLoadingInventoryText, 0.3f);
    co_await NextFrame();
    Log("Core systems initialized");
}

Routine GameInitializer::CheckSaveFileStatus() {
    Log("Step 3: Checking Save File Status");
    UpdateLoadingProgress(kCheckingSavedDataText, 0.4f);
    GameSaveSystem* saves = services_.saveSystem.Get();
    if (!saves) {
        lumi::Log::Error("SaveSystem is null!");
        co_return;
    }
    // Asked before this sequence makes its own first save, since a file written earlier would make
    // a new player look like a returning one. When the save system is missing, the flag keeps the
    // value it had.
    isFirstTimePlaying = !saves->HasSaveFile();
    Log(isFirstTimePlaying ? "No save file found - First time player" : "Save file found - Returning player");
    co_await NextFrame();
}

Routine GameInitializer::InitializeRoomSystem() {
    Log("Step 4: Initializing Room System");
    UpdateLoadingProgress(kPreparingHomeText, 0.5f);
    // Held as a Ref because it is used across a frame wait; it is tested again afterwards in case
    // the manager has gone in the meantime.
    const lumi::Ref<DecorationManager> decorations = DecorationManager::Instance();
    if (!decorations) {
        lumi::Log::Error("DecorationManager instance not found!");
        co_return;
    }
    decorations->Initialize();
    co_await NextFrame();

    if (!decorations || !decorations->IsInitialized()) {
        lumi::Log::Error("DecorationManager failed to initialize!");
        co_return;
    }
    // Comes after the manager has initialized and before the selected room is read, so the id
    // logged next is the validated one.
    RoomSelectionManager::ValidateRoomSelection();
    Log("Room system initialized - Selected room: " + RoomSelectionManager::GetSelectedRoomId());
    Log(lumi::Format("Total rooms loaded: {0}", decorations->GetAllRooms().size()));
    co_await NextFrame();
}

Routine GameInitializer::InitializeGameData() {
    Log("Step 5: Initializing Game Data");
    UpdateLoadingProgress(kLoadingGameText, 0.65f);
    // A plain pointer is enough here, as it is not used after the wait below.
    const DecorationManager* decorations = DecorationManager::Instance();
    // A check for the log only: a manager that is not ready is reported, and start-up continues.
    if (decorations && decorations->IsReady())
        Log("Game data initialized - Current room: " + RoomSelectionManager::GetSelectedRoomId());
    else
        lumi::Log::Error("DecorationManager is not ready!");
    co_await NextFrame();
}

Routine GameInitializer::InitializeUI() {
    Log("Step 6: Initializing UI");
    UpdateLoadingProgress(kLoadingInterfaceText, 0.85f);
    // Nothing is opened yet. HideLoadingScreen fetches the controller again and shows the main
    // window once the loading window has been hidden.
    if (!services_.uiController) {
        lumi::Log::Error("UIController is null!");
        co_return;
    }
    co_await NextFrame();
    Log("UI initialized");
}

Routine GameInitializer::PostInitializationSetup() {
    Log("Step 7: Post-Initialization Setup");
    UpdateLoadingProgress(kFinishingText, 0.95f);
    // Runs for new and returning players alike, ahead of the first-time save and its delay.
    if (const DecorationManager* decorations = DecorationManager::Instance())
        decorations->SaveAllRoomData();
    if (isFirstTimePlaying) {
        co_await WaitForSeconds(kFirstSaveDelay);
        // The main window builds the board only once the loading window has gone: until then
        // there is nothing to write, and the board view writes the first file once it has laid
        // out the first board.
        GameSaveSystem* saves = services_.saveSystem.Get();
        // Tested before SaveGame is called, so no save is attempted without a board. A missing
        // save system or a failed save passes without a log line here.
        if (!BoardSaveSection::IsReady())
            Log("Initial save deferred until the first board is laid out");
        else if (saves && saves->SaveGame())
            Log("Initial save created for new player");
    }
    // These two carry no values, so listeners have to read the current state themselves. They are
    // sent after the save and the rooms have been dealt with.
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    Signals::Get<GameSignals::UpdateSlotBackgroundsSignal>().Dispatch();
    co_await NextFrame();
}

// Its two waits come on top of the minimum loading time, which has already been waited out: with a
// minimum of 2 s, the main window opens after about 2.4 s at the earliest.
Routine GameInitializer::HideLoadingScreen() {
    Log("Step 8: Hiding Loading Screen and Showing Main UI");
    UpdateLoadingProgress(kCompleteText, 1.0f);
    co_await WaitForSeconds(kCompleteHoldTime);
    Signals::Get<HideLoadingScreenSignal>().Dispatch();
    co_await WaitForSeconds(kMainWindowDelay);
    // Looked up only now, after the waits; without a controller the loading window is still
    // hidden, but no main window opens.
    if (UIController* ui = services_.uiController.Get())
        ui->ShowMainWindow();
    Log("Loading screen hidden, main UI visible");
}

// The fractions rise through the sequence from 0.1 to 1.0. A step added in between needs a value
// between its neighbours', or the progress shown would jump back.
void GameInitializer::UpdateLoadingProgress(const std::string& message, float progress) const {
    Signals::Get<UpdateLoadingProgressSignal>().Dispatch(message, progress);
}

// Inside the class this name hides lumi::Log, which is why the engine's log is written out in
// full. showDebugLogs silences only these messages; errors go straight to the engine's log.
void GameInitializer::Log(const std::string& message) const {
    if (showDebugLogs)
        lumi::Log::Info("[GameInitializer] " + message);
}

// Works only after the whole sequence has finished. The level printed is the stored one, so a
// pending level-up does not show, and without a decoration manager the list is empty and the total
// is 0.
void GameInitializer::DebugRoomSystemStatus() const {
    if (!isInitialized) {
        lumi::Log::Info("Game not initialized yet");
        return;
    }
    const DecorationManager* decorations = DecorationManager::Instance();
    const std::vector<RoomRuntimeData*> rooms =
        decorations ? decorations->GetAllRooms() : std::vector<RoomRuntimeData*>{};
    lumi::Log::Info("=== ROOM SYSTEM STATUS ===");
    lumi::Log::Info("Selected Room: " + RoomSelectionManager::GetSelectedRoomId());
    lumi::Log::Info(lumi::Format("Current Level: {0}", PlayerProgress::CurrentLevel()));
    lumi::Log::Info(lumi::Format("Total Rooms: {0}", rooms.size()));
    // Reads each room's name through its Definition, so every listed room must have one.
    for (const RoomRuntimeData* room : rooms)
        lumi::Log::Info(lumi::Format("- {0}: Unlocked={1}", room->Definition->roomName, room->IsUnlocked));
}
