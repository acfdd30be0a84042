#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/signal/Event.h"

namespace lumi {
class Button;
class Image;
class LocalizedString;
class Object;
class RtlText;
class Slider;
}  // namespace lumi
struct RoomRuntimeData;

// One room's card on the vision board: its picture, its Persian name, how far it is decorated,
// and its state: locked (greyed, with the level it needs), selected, complete. Choosing an
// unlocked card raises OnRoomSelected with the room's id.
class VisionBoardRoomItem : public lumi::Component {
public:
    lumi::Ref<lumi::Image> _roomThumbnail;
    lumi::Ref<lumi::RtlText> _roomNameText;
    lumi::Ref<lumi::RtlText> _progressText;
    lumi::Ref<lumi::RtlText> _unlockLevelText;
    lumi::Ref<lumi::Slider> _progressBar;
    lumi::Ref<lumi::Button> _selectButton;
    lumi::Ref<lumi::Object> _lockedOverlay;
    lumi::Ref<lumi::Object> _selectedIndicator;
    lumi::Ref<lumi::Object> _completedIndicator;
    lumi::Color _lockedColor{0.5f, 0.5f, 0.5f, 1};
    lumi::Color _unlockedColor = lumi::Color::White();
    lumi::Color _selectedColor{1, 0.92156863f, 0.015686275f, 1};
    std::string _defaultThumbnail = "emoji:🏠";
    bool _isSelected = false;
    lumi::Ref<lumi::LocalizedString> _localizedRoomName;
    lumi::Event<std::string> OnRoomSelected;

    void Initialize(const RoomRuntimeData& room, bool isSelected);
    void RefreshDisplay();
    void SetSelected(bool selected);
    void UpdateVisualColors(bool isLocked);
    void OnSelectButtonClicked();
    void OnRoomNameLocalized(const std::string& text);
    // The room, looked up afresh; none before Initialize or once the room is gone.
    RoomRuntimeData* RoomData() const;
    const std::string& RoomId() const { return roomId_; }

    static std::string UnlockText(int level);

protected:
    void OnDestroy() override;

private:
    std::string roomId_;
    int clickListener_ = -1;
    int nameListener_ = -1;
};
