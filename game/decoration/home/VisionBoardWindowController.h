#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class Object;
}  // namespace lumi
class VisionBoardRoomItem;

// The vision board ("VisionBoardWindow"): every room in unlock order, each on its card with a
// separator between two cards, rebuilt at every opening. Choosing an unlocked room selects it and
// shows it in the home behind; the board stays open until it is closed.
class VisionBoardWindowController : public lumi::WindowController {
public:
    using ObjectTemplate = std::function<lumi::Object*(lumi::Object& parent)>;

    lumi::Ref<lumi::Button> _closeButton;
    lumi::Ref<lumi::Object> _roomListContent;
    ObjectTemplate _roomItemPrefab;
    ObjectTemplate _separatorPrefab;
    std::vector<lumi::Ref<VisionBoardRoomItem>> _roomItems;
    std::string _currentSelectedRoomId;

    void InitializeRoomList();
    void OnRoomSelected(const std::string& roomId);
    void RefreshRoomList();
    void OnCloseButtonClicked();

protected:
    void OnPropertiesSet() override { InitializeRoomList(); }
};
