/*
 * Turns taps on a currency piece into selection and then collection, and decides which pieces it
 * may merge with. On collection the piece shrinks and fades; when the fade ends, one transaction
 * hands the value to the reward manager and takes the piece off the board. If the reward manager
 * or the canvas is missing at the start, the value goes directly to the player's progress and a
 * plain shrink follows. _isCollecting is raised before any animation starts and blocks further
 * taps, drags and collections.
 */
#include "game/board/views/CurrencyItemController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/grid/BoardView.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/rewards/RewardData.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/save/Transaction.h"

using lumi::Log;
using lumi::Vec2;

namespace {

// At most this many pops show one collection.
constexpr int kMaxPops = 8;

// Used for the reward's description text; the counters in the target registry go by other names,
// such as "Gem" and "Coin".
const char* CurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Gems:
            return "Gems";
        case CurrencyType::Energy:
            return "Energy";
        default:
            return "Coins";
    }
}

}  // namespace

CurrencyItemData* CurrencyItemController::CurrencyData() const {
    // The cast yields null both when the piece has no item data and when the data is of another
    // kind, so callers have one case to test.
    return dynamic_cast<CurrencyItemData*>(GetItemData());
}

int CurrencyItemController::GetCurrencyValue() const {
    const CurrencyItemData* data = CurrencyData();
    return data ? data->currencyValue : 0;
}

CurrencyType CurrencyItemController::GetCurrencyType() const {
    const CurrencyItemData* data = CurrencyData();
    return data ? data->currencyType : CurrencyType::Coins;
}

// ---- Taps and collection

void CurrencyItemController::HandleClick(lumi::PointerEventData& /*event*/) {
    BoardManager* board = Board();
    BoardView* view = View();
    if (!board || !view || _isCollecting)
        return;
    // SelectItem's answer decides: true starts the collection, false just marks the piece as
    // highlighted.
    if (board->SelectItem(GetItemData(), view->GetGridPosition(Rect().Position())))
        ConvertToCurrency();
    else
        _isHighlighted = true;
}

void CurrencyItemController::HandlePointerDown(lumi::PointerEventData& event) {
    // A piece being collected is no longer the player's to drag.
    if (!_isCollecting)
        ItemControllerBase::HandlePointerDown(event);
}

void CurrencyItemController::ConvertToCurrency() {
    if (!CurrencyData() || _isCollecting)
        return;
    // Set before the animation begins, so a second tap during the shrink cannot pay the value
    // twice.
    _isCollecting = true;
    // The callback runs after an animation, when the piece may already be destroyed, so it goes
    // through a Ref that is tested first.
    const lumi::Ref<CurrencyItemController> self(this);
    PlayCollectionAnimationWithRewards([self] {
        if (self)
            self->LeaveBoard();
    });
}

// The view is already invisible: it leaves its cell in the frame its value is credited, so no
// save ever holds both the piece and its value.
void CurrencyItemController::LeaveBoard() {
    // Copied up front, because removing the piece may destroy it before the signal is sent.
    const std::string itemId = GetItemData()->itemId;
    BoardManager* board = Board();
    // A piece the board does not hold, or one without a board, has no cell to clear, so its object
    // is destroyed directly.
    if (const std::optional<GridPos> cell = board ? board->FindItemPosition(this) : std::nullopt)
        board->RemoveItemImmediate(*cell);
    else
        lumi::Object::Destroy(&GetObject());
    lumi::Signals::Get<ItemCollectedSignal>().Dispatch(itemId);
}

void CurrencyItemController::PlayCollectionAnimationWithRewards(Callback onComplete) {
    const std::shared_ptr<RewardData> value = CreateRewardData();
    lumi::Canvas* canvas = GetCanvas();
    if (!RewardManager::Instance() || !value || !canvas) {
        ApplyCurrencyToPlayer();
        PlayFallbackCollectionAnimation(std::move(onComplete));
        return;
    }
    // One pop per unit up to the cap: a value of 3 shows 3 pops, 50 shows 8, and 0 still shows
    // one.
    const int pops = std::clamp(value->amount, 1, kMaxPops);
    RewardManager::Rewards records;
    for (int i = 0; i < pops; ++i) {
        auto record = std::make_shared<RewardData>();
        record->type = value->type;
        record->description = value->description;
        record->targetUI = value->targetUI;
        record->source = value->source;
        record->scale = value->scale;
        record->icon = RewardManager::Instance()->GetRewardIcon(value->type);
        // The amounts must add up to the piece's value once: for 50 the records carry 50, 0, 0 and
        // so on. The zero records are also flagged isSpend.
        record->amount = i == 0 ? value->amount : 0;
        record->isSpend = i != 0;
        records.push_back(std::move(record));
    }
    // Position and canvas are taken now, since the piece may no longer exist when the shrink has
    // finished.
    const Vec2 at = GetScreenPosition();
    const lumi::Ref<lumi::Object> parent(&canvas->GetObject());
    const lumi::Ref<CurrencyItemController> self(this);
    // The value is paid and the piece leaves the board in one step, saved at once; the pops
    // only show it.
    PlayItemCollectionAnimation([self, records, at, parent, onComplete] {
        Transaction::Run("currency item collection", [&] {
            // Manager and canvas are checked again because either may have gone during the
            // animation; the value is then credited directly if the piece still exists.
            RewardManager* rewards = RewardManager::Instance();
            if (rewards && parent)
                rewards->ShowClaimRewards(records, at, parent.Get(), {});
            else if (self)
                self->ApplyCurrencyToPlayer();
            if (onComplete)
                onComplete();
        });
    });
}

std::shared_ptr<RewardData> CurrencyItemController::CreateRewardData() const {
    const CurrencyItemData* data = CurrencyData();
    if (!data)
        return nullptr;
    // An unlisted currency is treated as coins here, matching the default in GetCurrencyUITarget.
    auto reward = std::make_shared<RewardData>();
    switch (data->currencyType) {
        case CurrencyType::Energy:
            reward->type = RewardData::RewardType::Energy;
            break;
        case CurrencyType::Gems:
            reward->type = RewardData::RewardType::Gems;
            break;
        default:
            reward->type = RewardData::RewardType::Coins;
            break;
    }
    reward->amount = data->currencyValue;
    reward->description =
        lumi::Format("Currency collection: {0} {1}", data->currencyValue, CurrencyName(data->currencyType));
    reward->targetUI = GetCurrencyUITarget();
    reward->source = "Currency Item Collection";
    reward->scale = particleScale;
    return reward;
}

lumi::Object* CurrencyItemController::GetCurrencyUITarget() const {
    UITargetRegistry* targets = UITargetRegistry::Instance();
    if (!targets)
        return nullptr;
    // Without a target registry the reward simply carries a null target.
    switch (GetCurrencyType()) {
        case CurrencyType::Energy:
            return targets->GetTarget("Energy");
        case CurrencyType::Gems:
            return targets->GetTarget("Gem");
        default:
            return targets->GetTarget("Coin");
    }
}

lumi::Canvas* CurrencyItemController::GetCanvas() const {
    return GetObject().GetComponentInParent<lumi::Canvas>();
}

Vec2 CurrencyItemController::GetScreenPosition() const {
    // The canvas is an overlay: a world position is a screen point.
    return Rect().Position();
}

void CurrencyItemController::ApplyCurrencyToPlayer() const {
    const int value = GetCurrencyValue();
    switch (GetCurrencyType()) {
        case CurrencyType::Energy:
            PlayerProgress::AddEnergy(value);
            Log::Info(lumi::Format("Added {0} energy to player", value));
            break;
        case CurrencyType::Gems:
            PlayerProgress::AddGems(value);
            Log::Info(lumi::Format("Added {0} gems to player", value));
            break;
        case CurrencyType::Coins:
            PlayerProgress::AddCoins(value);
            Log::Info(lumi::Format("Added {0} coins to player", value));
            break;
    }
}

// ---- Merging

bool CurrencyItemController::CanMergeWith(const ItemControllerBase& other) const {
    if (&other == this)
        return false;
    const bool otherDusty = other.HasEffectInRole(EffectMergeRole::Dust);
    const bool dusty = HasEffectInRole(EffectMergeRole::Dust);
    // The test is not symmetric: a dust-free piece accepts a dusty one with the very same item
    // data, but a dusty piece asked about a dust-free one answers false below.
    if (otherDusty && !dusty)
        return other.GetItemData() == GetItemData();
    if (dusty)
        return false;
    // A bubble is popped with gems: a merge must not open it for free.
    if (HasEffectInRole(EffectMergeRole::Bubble) || other.HasEffectInRole(EffectMergeRole::Bubble))
        return false;
    // Null when the other piece is not a currency piece, which the check below turns into a
    // refusal.
    const auto* partner = dynamic_cast<const CurrencyItemController*>(&other);
    const CurrencyItemData* data = CurrencyData();
    const CurrencyItemData* partnerData = partner ? partner->CurrencyData() : nullptr;
    if (!data || !partnerData || _isCollecting || partner->IsCollecting())
        return false;
    // A piece of the last level has no next item and so cannot merge.
    if (data->currencyType != partnerData->currencyType || !data->nextLevelItem)
        return false;
    // The next items are compared, not the pieces' own data, so two different pieces that lead to
    // the same result can merge.
    return data->nextLevelItem == partnerData->nextLevelItem;
}

// ---- Animations

void CurrencyItemController::PlayItemCollectionAnimation(Callback onComplete) {
    ShrinkAway(0.3f, lumi::Ease::OutBack, std::move(onComplete));
}

void CurrencyItemController::PlayFallbackCollectionAnimation(Callback onComplete) {
    ShrinkAway(0.5f, lumi::Ease::InBack, std::move(onComplete));
}

void CurrencyItemController::ShrinkAway(float duration, lumi::Ease ease, Callback onComplete) {
    // Running tweens are stopped first, as they could go on changing the same scale and opacity.
    lumi::Tween::KillAll(&GetObject());
    lumi::Tweens::Scale(Rect(), 0, duration).SetEase(ease);
    // Completion is tied to the fade, so without a canvas group there is nothing to wait for and
    // the callback runs at once.
    lumi::CanvasGroup* group = ItemCanvas();
    if (!group) {
        if (onComplete)
            onComplete();
        return;
    }
    // The fade takes 0.3 s whatever the duration passed in. With the fallback's 0.5 s shrink the
    // piece is invisible, and onComplete runs, before the scale reaches zero.
    lumi::Tweens::Fade(*group, 0, 0.3f).OnComplete([onComplete] {
        if (onComplete)
            onComplete();
    });
}

void CurrencyItemController::Highlight(bool on) {
    _isHighlighted = on;
    if (on)
        return;
    // A tween killed midway leaves scale and opacity where they were, so both are put back to
    // full. Switching the highlight on just sets the flag.
    lumi::Tween::KillAll(&GetObject());
    Rect().SetLocalScale(vectorOne);
    SetOpacity(1);
}

void CurrencyItemController::HandleDestroyed() {
    // Tweens are stopped before the base class tears down, so that none goes on working on a
    // destroyed object.
    lumi::Tween::KillAll(&GetObject());
    ItemControllerBase::HandleDestroyed();
}
