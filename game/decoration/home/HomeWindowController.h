#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class Image;
class Object;
class RtlText;
}  // namespace lumi
class RoomManager;

// The home ("HomeWindow"), opened by the board's home button: the room view with its buy card, the
// room progress button, a way back to the board, the buttons to the event and shop windows (each
// sends the window's id; a window not built yet simply does not open), a coin counter that the
// spent coins fly from while the home is open, and the settings fan with the sound, music and
// vibration toggles.
class HomeWindowController : public lumi::WindowController {
public:
    lumi::Ref<lumi::Button> _backToBoard;
    lumi::Ref<RoomManager> _roomManager;
    lumi::Ref<lumi::Button> _dailyRewardButton;
    lumi::Ref<lumi::Button> _relationshipGiftButton;
    lumi::Ref<lumi::Button> _seasonPassButton;
    lumi::Ref<lumi::Button> _shopButton;
    lumi::Ref<lumi::Button> _WordGameButton;
    lumi::Ref<lumi::Button> _dailyADRewardButton;
    lumi::Ref<lumi::Button> _settingButton;
    lumi::Ref<lumi::Button> _muteSFXButton;
    lumi::Ref<lumi::Button> _muteMusicButton;
    lumi::Ref<lumi::Button> _muteVibrationButton;
    lumi::Ref<lumi::Object> _muteSFXIcon;
    lumi::Ref<lumi::Object> _muteMusicIcon;
    lumi::Ref<lumi::Object> _muteVibrationIcon;
    lumi::Ref<lumi::Object> _coinIcon;
    lumi::Ref<lumi::RtlText> _coinText;
    float _animDuration = 0.25f;
    float _staggerDelay = 0.08f;
    lumi::Ease _openEase = lumi::Ease::OutBack;
    lumi::Ease _closeEase = lumi::Ease::InBack;
    std::string _currentRoomId = "Room01";
    bool _settingsOpen = false;

    void OnContinueClicked();
    void OnSettingButtonClicked();
    void OnMuteSFXClicked();
    void OnMuteMusicClicked();
    void OnMuteVibrationClicked();
    void OnDailyRewardButtonClicked() { OpenWindow("DailyRewardWindow"); }
    void OnRelationshipGiftButtonClicked() { OpenWindow("RelationshipGiftWindow"); }
    void OnSeasonPassButtonClicked() { OpenWindow("SeasonPassWindow"); }
    void OnShopButtonClicked() { OpenWindow("ShopWindow"); }
    void OnWordGameButtonClicked() { OpenWindow("WordGuessingWindow"); }
    void OnDailyADRewardButtonClicked() { OpenWindow("DailyAdRewardWindow"); }
    void OpenSettingsPanel();
    void CloseSettingsPanel();
    void InitializeRooms();
    void RefreshAll() { InitializeRooms(); }
    void InitializeAudioSettings();

protected:
    void Start() override;
    void OnPropertiesSet() override;
    void OnHideStarted() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OpenWindow(const char* windowId);
    void ScaleToggles(const std::array<lumi::Button*, 3>& order, float scale, lumi::Ease ease);
    void CancelToggleTweens();
    void UpdateCoins(int coins);

    std::array<int, 3> toggleTweens_{-1, -1, -1};
    lumi::Ref<lumi::Object> boardCoinTarget_;  // the status bar's counter, given back on closing
};
