/*
 * Runs the home window: its coin counter, its buttons, the settings toggles and the view of the
 * chosen room. Signal listeners are registered under this object, which is how RemoveListeners
 * finds and drops them again. OnPropertiesSet and OnHideStarted form a pair: the first puts the
 * home's coin icon under the shared "Coin" target, the second gives the board's icon back. Mute
 * states belong to AudioManager, and the icons are read back from it after each change.
 */
#include "game/decoration/home/HomeWindowController.h"

#include <algorithm>
#include <functional>

#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/GameSignals.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "game/decoration/view/RoomManager.h"
#include "game/orders/rewards/ShownBalances.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Signals;

namespace {

void Click() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::ButtonClick);
}

void OnTap(const lumi::Ref<lumi::Button>& button, std::function<void()> handler) {
    // A button the template left unset is skipped, so a layout may omit some of them.
    if (button)
        button->OnClick().AddListener(std::move(handler));
}

}  // namespace

// Runs once the template has set the fields, when the frame has built the window.
void HomeWindowController::AddListeners() {
    // A starting value only; InitializeRooms replaces it with the selected room.
    _currentRoomId = "Room01";
    OnTap(_backToBoard, [this] { OnContinueClicked(); });
    OnTap(_settingButton, [this] { OnSettingButtonClicked(); });
    OnTap(_muteSFXButton, [this] { OnMuteSFXClicked(); });
    OnTap(_muteMusicButton, [this] { OnMuteMusicClicked(); });
    OnTap(_muteVibrationButton, [this] { OnMuteVibrationClicked(); });
    OnTap(_dailyRewardButton, [this] { OnDailyRewardButtonClicked(); });
    OnTap(_relationshipGiftButton, [this] { OnRelationshipGiftButtonClicked(); });
    OnTap(_seasonPassButton, [this] { OnSeasonPassButtonClicked(); });
    OnTap(_shopButton, [this] { OnShopButtonClicked(); });
    OnTap(_WordGameButton, [this] { OnWordGameButtonClicked(); });
    OnTap(_dailyADRewardButton, [this] { OnDailyADRewardButtonClicked(); });
    // The toggles begin collapsed at scale zero, the same state CloseSettingsPanel ends in, so the
    // first opening has them grow from nothing.
    for (lumi::Button* toggle : {_muteSFXButton.Get(), _muteMusicButton.Get(), _muteVibrationButton.Get()}) {
        if (toggle)
            toggle->Rect().SetLocalScale({0, 0});
    }
    Signals::Get<GameSignals::CoinsChangedSignal>().AddListener(this,
                                                                [this](int coins) { UpdateCoins(coins); });
    // This signal carries a reward type and no amount, so the balance is read afresh. The type is
    // ignored: a change in another reward merely sets the same text again.
    Signals::Get<ShownBalances::ChangedSignal>().AddListener(this, [this](RewardData::RewardType) {
        UpdateCoins(PlayerProgress::Coins());
    });
}

void HomeWindowController::Start() {
    if (UITargetRegistry* targets = UITargetRegistry::Instance(); targets && _backToBoard)
        targets->RegisterTarget("BackToBoardButton", &_backToBoard->GetObject());
    InitializeRooms();
    InitializeAudioSettings();
}

void HomeWindowController::RemoveListeners() {
    Signals::Get<GameSignals::CoinsChangedSignal>().RemoveListener(this);
    Signals::Get<ShownBalances::ChangedSignal>().RemoveListener(this);
    // Stops toggle animations that are still running or waiting out their delay, so none goes on
    // after the listeners are gone.
    CancelToggleTweens();
}

void HomeWindowController::OnPropertiesSet() {
    UpdateCoins(PlayerProgress::Coins());
    // While the home covers the board, spent and earned coins use the home's own counter.
    if (UITargetRegistry* targets = UITargetRegistry::Instance(); targets && _coinIcon) {
        // The current target must be read before RegisterTarget below puts the home's icon under
        // the same name.
        lumi::Object* board = targets->GetTarget("Coin");
        // If the home's icon is already registered, the board's target remembered earlier is kept.
        // Otherwise a second call before hiding would store the home's own icon, and OnHideStarted
        // would restore the wrong one.
        if (board != _coinIcon.Get())
            boardCoinTarget_ = lumi::Ref<lumi::Object>(board);
        targets->RegisterTarget("Coin", _coinIcon.Get());
    }
}

void HomeWindowController::OnHideStarted() {
    UITargetRegistry* targets = UITargetRegistry::Instance();
    // With no board target remembered, the entry is left as it is.
    if (targets && boardCoinTarget_)
        targets->RegisterTarget("Coin", boardCoinTarget_.Get());
}

// Less what is still flying to the counter.
void HomeWindowController::UpdateCoins(int coins) {
    // With a balance of 120 and 20 coins still in flight, the text reads 100; the ShownBalances
    // signal brings it up as they land.
    if (_coinText)
        _coinText->SetText(std::to_string(ShownBalances::Shown(RewardData::RewardType::Coins, coins)));
}

// The room the player chose (checked at start-up to be an unlocked one), not always "Room01".
void HomeWindowController::InitializeRooms() {
    _currentRoomId = RoomSelectionManager::GetSelectedRoomId();
    if (_roomManager)
        _roomManager->Initialize(_currentRoomId);
}

void HomeWindowController::InitializeAudioSettings() {
    const AudioManager* audio = AudioManager::Instance();
    // Without an audio manager the icons keep the state the template gave them.
    if (!audio)
        return;
    if (_muteMusicIcon)
        _muteMusicIcon->SetActive(audio->IsMusicMuted());
    if (_muteSFXIcon)
        _muteSFXIcon->SetActive(audio->IsSFXMuted());
    // The icon marks vibration as off, while the manager reports it as enabled, hence the
    // negation.
    if (_muteVibrationIcon)
        _muteVibrationIcon->SetActive(!audio->IsVibrationEnabled());
}

void HomeWindowController::OnContinueClicked() {
    // Only asks to be closed; handing back the coin target is left to OnHideStarted.
    CloseRequest(this);
}

void HomeWindowController::OpenWindow(const char* windowId) {
    Click();
    Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(windowId);
}

void HomeWindowController::OnSettingButtonClicked() {
    Click();
    const bool wasOpen = _settingsOpen;
    // The state flips before the animation starts, so a tap while the toggles are still moving
    // reverses them instead of waiting for the end.
    _settingsOpen = !_settingsOpen;
    if (wasOpen)
        CloseSettingsPanel();
    else
        OpenSettingsPanel();
}

void HomeWindowController::CancelToggleTweens() {
    for (int& id : toggleTweens_) {
        // -1 stands for a slot with no tween; resetting to it keeps an id from being killed twice.
        if (id != -1)
            lumi::Tween::Kill(id);
        id = -1;
    }
}

// Each toggle in turn, `_staggerDelay` apart; every running toggle tween is cancelled first.
void HomeWindowController::ScaleToggles(const std::array<lumi::Button*, 3>& order, float scale,
                                        lumi::Ease ease) {
    // A quick second tap would otherwise leave two tweens pulling the same button's scale in
    // opposite directions.
    CancelToggleTweens();
    // Slots are fixed per button, whatever order the animation runs in, so each id is stored in
    // the place of its own button.
    const std::array<lumi::Button*, 3> slots{_muteSFXButton.Get(), _muteMusicButton.Get(),
                                             _muteVibrationButton.Get()};
    for (size_t i = 0; i < order.size(); ++i) {
        // A missing button still uses up its turn, so the ones after it keep their delay.
        if (!order[i])
            continue;
        // On closing, the vibration button comes first (i = 0): no delay, slot 2. The SFX button
        // comes last (i = 2): twice `_staggerDelay`, slot 0.
        const size_t slot = std::find(slots.begin(), slots.end(), order[i]) - slots.begin();
        toggleTweens_[slot] = lumi::Tweens::Scale(order[i]->Rect(), scale, _animDuration)
                                  .SetEase(ease)
                                  .SetDelay(_staggerDelay * static_cast<float>(i))
                                  .Id();
    }
}

void HomeWindowController::OpenSettingsPanel() {
    ScaleToggles({_muteSFXButton.Get(), _muteMusicButton.Get(), _muteVibrationButton.Get()}, 1, _openEase);
}

void HomeWindowController::CloseSettingsPanel() {
    // The reverse of the opening order, so the last toggle to appear is the first to go.
    ScaleToggles({_muteVibrationButton.Get(), _muteMusicButton.Get(), _muteSFXButton.Get()}, 0, _closeEase);
}

void HomeWindowController::OnMuteSFXClicked() {
    Click();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ToggleSFXMute();
        // Asks the manager for the new state rather than flipping the icon, so the two cannot
        // drift apart.
        if (_muteSFXIcon)
            _muteSFXIcon->SetActive(audio->IsSFXMuted());
    }
}

void HomeWindowController::OnMuteMusicClicked() {
    Click();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ToggleMusicMute();
        if (_muteMusicIcon)
            _muteMusicIcon->SetActive(audio->IsMusicMuted());
    }
}

void HomeWindowController::OnMuteVibrationClicked() {
    Click();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->ToggleVibration();
        if (_muteVibrationIcon)
            _muteVibrationIcon->SetActive(!audio->IsVibrationEnabled());
    }
}
