/*
 * Translates window signals into calls on one lumi::WindowFrame, which Awake creates as a child of
 * the given parent. The handlers and ShowMainWindow all go through Open and Close, which do
 * nothing while there is no frame. Signals that carry data have it passed to the frame as window
 * properties; the others pass only an id.
 */
#include "game/screens/windows/UIController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/startup/GameInitializerSignals.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "game/orders/levelup/LevelUpWindowProperties.h"
#include "game/screens/loading/LoadingScreenProperties.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"
#include "game/screens/windows/ItemDataProperties.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Signals;

// Without a parent, uiFrame stays empty and every later Open or Close is silently skipped, so the
// error logged here is the only sign of it.
void UIController::Awake() {
    if (lumi::Object* parent = frameParent_.Get()) {
        lumi::Object* frameObject = parent->CreateChild("UIFrame");
        frameObject->Rect().Stretch();
        uiFrame = frameObject->AddComponent<lumi::WindowFrame>(defaultUISettings);
    } else {
        lumi::Log::Error("UIController has no parent for its window frame");
    }
}

// The handlers capture this, so each signal subscribed here needs its matching line in
// RemoveListeners, which drops it by the same owner pointer.
void UIController::AddListeners() {
    Signals::Get<GameSignals::HideWindowSignal>().AddListener(this,
                                                              [this](const std::string& id) { Close(id); });
    Signals::Get<GameSignals::ShowWindowSignal>().AddListener(this,
                                                              [this](const std::string& id) { Open(id); });
    Signals::Get<GameSignals::OpenItemInfoWindowSignal>().AddListener(this, [this](ItemData* item) {
        Open(ScreenIds::InfoItemWindow, std::make_shared<ItemDataProperties>(item));
    });
    Signals::Get<GameSignals::OpenInventoryWindowSignal>().AddListener(
        this, [this] { Open(ScreenIds::InventoryWindow); });
    Signals::Get<GameSignals::OpenDialogueWindowSignal>().AddListener(
        this, [this](const std::shared_ptr<DialogueWindowProps>& props) {
            Open(ScreenIds::DialogueWindow, props);
        });
    Signals::Get<GameSignals::LevelUpSignal>().AddListener(
        this, [this](const std::shared_ptr<LevelUpWindowProperties>& props) {
            Open(ScreenIds::LevelUpWindow, props);
        });
    Signals::Get<OpenTutorialSignal>().AddListener(this, [this](const std::string& id) { Open(id); });
    // Each signal builds new properties, so nothing from an earlier message carries over.
    Signals::Get<ShowLoadingScreenSignal>().AddListener(this, [this](const std::string& message) {
        Open(ScreenIds::LoadingWindow, std::make_shared<LoadingScreenProperties>(message, 0.f));
    });
    Signals::Get<HideLoadingScreenSignal>().AddListener(this, [this] { Close(ScreenIds::LoadingWindow); });
}

void UIController::RemoveListeners() {
    Signals::Get<GameSignals::HideWindowSignal>().RemoveListener(this);
    Signals::Get<GameSignals::ShowWindowSignal>().RemoveListener(this);
    Signals::Get<GameSignals::OpenItemInfoWindowSignal>().RemoveListener(this);
    Signals::Get<GameSignals::OpenInventoryWindowSignal>().RemoveListener(this);
    Signals::Get<GameSignals::OpenDialogueWindowSignal>().RemoveListener(this);
    Signals::Get<GameSignals::LevelUpSignal>().RemoveListener(this);
    Signals::Get<OpenTutorialSignal>().RemoveListener(this);
    Signals::Get<ShowLoadingScreenSignal>().RemoveListener(this);
    Signals::Get<HideLoadingScreenSignal>().RemoveListener(this);
}

// The flag is never cleared here, so this call does not reopen a main window that was closed
// later. A ShowWindowSignal with its id bypasses the flag and still reaches the frame.
void UIController::ShowMainWindow() {
    if (mainWindowShown)
        return;
    Open(ScreenIds::MainWindow);
    mainWindowShown = true;
    lumi::Log::Info("Main window opened by GameInitializer");
}

// The frame is looked up through its Ref on each call, because it may be absent. Windows that need
// no data get null properties by default.
void UIController::Open(const std::string& id, std::shared_ptr<lumi::WindowProperties> properties) {
    if (lumi::WindowFrame* frame = uiFrame.Get())
        frame->Open(id, std::move(properties));
}

void UIController::Close(const std::string& id) {
    if (lumi::WindowFrame* frame = uiFrame.Get())
        frame->Close(id);
}
