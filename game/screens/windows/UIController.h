#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowFrameSettings.h"
#include "engine/window/WindowProperties.h"

// The one component that opens and closes the full-screen windows. When it is created it builds
// the window frame under the given parent (a canvas) from its settings, then turns the window
// signals into openings and closings by window id. Only the main window is opened by a call,
// made once by the start-up sequence.
class UIController : public lumi::Component {
public:
    UIController(lumi::WindowFrameSettings defaultUISettings, lumi::Object& frameParent)
        : defaultUISettings(std::move(defaultUISettings)), frameParent_(&frameParent) {}

    // Opens "MainWindow" the first time; later calls do nothing.
    void ShowMainWindow();

    lumi::WindowFrame* Frame() const { return uiFrame.Get(); }

protected:
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Open(const std::string& id, std::shared_ptr<lumi::WindowProperties> properties = nullptr);
    void Close(const std::string& id);

    lumi::WindowFrameSettings defaultUISettings;
    lumi::Ref<lumi::Object> frameParent_;
    lumi::Ref<lumi::WindowFrame> uiFrame;
    bool mainWindowShown = false;
};
