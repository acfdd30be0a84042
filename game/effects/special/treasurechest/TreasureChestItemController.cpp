/*
 * Runs a chest view whose uses live in a state effect attached to the item. Initialize attaches
 * that effect; a second tap then places a weighted random currency piece on a random empty cell,
 * and once that has worked the count goes down, the view is redrawn and, at zero, the chest starts
 * to disappear. Restoring a saved state ends in the same redraw and zero check. The queries read
 * the effect and answer zero or false while it is absent, except CanMerge, which then answers
 * true.
 */
#include "game/effects/special/treasurechest/TreasureChestItemController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/effects/particles/EffectManager.h"
#include "game/effects/special/treasurechest/TreasureChestItemData.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffect.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffectConfig.h"

using lumi::Log;

namespace {

constexpr const char* kOpenBurst = "ChestOpen";

// What a chest without a config of its own has.
const TreasureChestStateEffectConfig& DefaultConfig() {
    // Static because the effect keeps a reference to its config, not a copy; an ordinary local
    // would dangle once this returned.
    static const TreasureChestStateEffectConfig config;
    return config;
}

}  // namespace

void TreasureChestItemController::Initialize(BoardManager* boardManager, BoardView* boardView,
                                             ItemData* itemData, GridPos position) {
    SpecialItemView::Initialize(boardManager, boardView, itemData, position);
    // Without chest data no effect is created here, since InitializeStateEffect reads the config
    // through ChestData without a null check.
    if (!ChestData())
        return;
    InitializeStateEffect();
    UpdateVisuals();
}

TreasureChestItemData* TreasureChestItemController::ChestData() const {
    return dynamic_cast<TreasureChestItemData*>(GetItemData());
}

TreasureChestStateEffect* TreasureChestItemController::StateEffect() const {
    return GetEffect<TreasureChestStateEffect>();
}

void TreasureChestItemController::InitializeStateEffect() {
    TreasureChestStateEffect* effect = StateEffect();
    // An effect already attached is reused with its count, so initializing again does not refill
    // the chest.
    if (!effect) {
        const TreasureChestStateEffectConfig* config = ChestData()->stateEffectConfig;
        auto created = std::make_unique<TreasureChestStateEffect>(config ? *config : DefaultConfig());
        // The raw pointer is taken before the move empties created, as ApplyEffect below still
        // needs the object.
        effect = created.get();
        AddEffect(std::move(created));
    }
    // Comes after AddEffect because it calls back into ApplyVisualSettingsFromConfig, which looks
    // the effect up again through IsOpened.
    effect->ApplyEffect(*this);
}

// ---- Queries ----

bool TreasureChestItemController::CanGenerate() const {
    const TreasureChestStateEffect* effect = StateEffect();
    return effect && effect->GenerationsRemaining() > 0 && !isDisappearing;
}

int TreasureChestItemController::GetRemainingUses() const {
    const TreasureChestStateEffect* effect = StateEffect();
    return effect ? effect->GenerationsRemaining() : 0;
}

int TreasureChestItemController::GetMaxUses() const {
    const TreasureChestStateEffect* effect = StateEffect();
    return effect ? effect->MaxGenerations() : 0;
}

bool TreasureChestItemController::IsOpened() const {
    const TreasureChestStateEffect* effect = StateEffect();
    return effect && effect->IsOpened();
}

bool TreasureChestItemController::CanMerge() const {
    const TreasureChestStateEffect* effect = StateEffect();
    // An unopened chest can merge whatever the setting; CanMergeWhenOpened counts only once the
    // chest is open.
    return !effect || !effect->IsOpened() || effect->CanMergeWhenOpened();
}

bool TreasureChestItemController::CanMergeWith(const ItemControllerBase& other) const {
    if (&other == this || !CanMerge())
        return false;
    const auto* partner = dynamic_cast<const TreasureChestItemController*>(&other);
    if (!partner || !ChestData() || !partner->ChestData() || !partner->CanMerge())
        return false;
    // Compares what the chests lead to, not the chests themselves. Two chests with no next level
    // hold equal null pointers, so the null test is what refuses them.
    const ItemData* next = ChestData()->nextLevelItem;
    return next && next == partner->ChestData()->nextLevelItem;
}

// ---- Taps and drops ----

void TreasureChestItemController::HandleDrop(lumi::PointerEventData& event) {
    BoardView* view = View();
    // Passes the event on to the slot under the chest; with no view or no slot the drop is
    // ignored.
    if (BoardSlot* cell = view ? view->GetSlot(GetBoardPosition()) : nullptr)
        cell->HandleDrop(event);
}

void TreasureChestItemController::OnSecondTap() {
    if (!CanGenerate())
        return;
    Log::Info("Treasure chest clicked - attempting to generate treasure");
    TryGenerateTreasure();
}

void TreasureChestItemController::TryGenerateTreasure() {
    TreasureChestStateEffect* effect = StateEffect();
    // Passing this check also proves effect non-null, so it is used below without a test of its
    // own.
    if (!CanGenerate())
        return;
    if (!GenerateTreasure()) {
        Shake({8, 0}, 0.15f, 2);
        return;
    }
    // From 1 use left, the count becomes 0, UpdateVisuals hides the badge and Disappear begins the
    // exit.
    effect->DecrementGenerations();
    UpdateVisuals();
    Log::Info(lumi::Format("Treasure generated! {0} uses remaining", effect->GenerationsRemaining()));
    if (effect->GenerationsRemaining() == 0)
        Disappear();
}

std::optional<GridPos> TreasureChestItemController::FindAnyEmptyPositionOnBoard() const {
    const BoardManager* board = Board();
    const std::vector<GridPos> empty = board ? board->GetAllEmptyPositions() : std::vector<GridPos>{};
    if (empty.empty())
        return std::nullopt;
    // The empty list has returned above, so there is at least one index to draw; for 5 free cells
    // the valid ones are 0 to 4.
    return empty[lumi::Random::Range(0, static_cast<int>(empty.size()))];
}

bool TreasureChestItemController::GenerateTreasure() {
    const TreasureChestItemData* data = ChestData();
    if (!data)
        return false;
    // The cell is looked for before the draw, so a full board returns without touching the table
    // or logging its error.
    const std::optional<GridPos> cell = FindAnyEmptyPositionOnBoard();
    if (!cell) {
        Log::Info("No empty positions found on the entire board");
        return false;
    }
    CurrencyItemData* treasure = data->GetRandomTreasure();
    if (!treasure) {
        Log::Error("Failed to get treasure from chest!");
        return false;
    }
    GiveOut(treasure, *cell);
    EffectManager::Burst(kOpenBurst, GetObject());
    Pulse(1.2f, 0.2f, lumi::Ease::OutBack, 0.2f);
    return true;
}

void TreasureChestItemController::SetTreasureChestState(int remainingUses, bool opened) {
    TreasureChestStateEffect* effect = StateEffect();
    if (!effect)
        return;
    // The effect clamps the count, so the zero check below tests the stored value: a saved -2
    // becomes 0 and the chest leaves.
    effect->SetState(remainingUses, opened);
    UpdateVisuals();
    if (effect->GenerationsRemaining() == 0)
        Disappear();
}

// ---- Looks ----

void TreasureChestItemController::UpdateVisuals() {
    const TreasureChestStateEffect* effect = StateEffect();
    if (!effect)
        return;
    if (usesRemainingText) {
        usesRemainingText->SetText(std::to_string(effect->GenerationsRemaining()));
        // The badge is the text's parent object, switched off at 0 uses and on again when a
        // restored state has some left.
        if (lumi::Object* badge = usesRemainingText->GetObject().Parent())
            badge->SetActive(effect->GenerationsRemaining() > 0);
    }
    UpdateChestAppearance();
}

void TreasureChestItemController::UpdateChestAppearance() {
    const TreasureChestStateEffect* effect = StateEffect();
    if (!effect)
        return;
    // Swaps the pair only when both exist; with the closed look alone, opening would hide it and
    // show nothing in its place.
    if (closedVisuals && openedVisuals) {
        closedVisuals->SetActive(!effect->IsOpened());
        openedVisuals->SetActive(effect->IsOpened());
    }
    ApplyVisualSettingsFromConfig(effect->Config());
}

void TreasureChestItemController::ApplyVisualSettingsFromConfig(const TreasureChestStateEffectConfig& config) {
    if (usesRemainingText) {
        usesRemainingText->SetColor(config.usesRemainingTextColor);
        usesRemainingText->SetFontSize(config.usesRemainingTextSize);
    }
    lumi::Image* image = ItemImage();
    if (!image)
        return;
    const bool opened = IsOpened();
    const std::string& sprite = opened ? config.openedChestSprite : config.closedChestSprite;
    // An empty sprite name leaves both picture and colour as they are, so a configured colour
    // applies only together with a sprite.
    if (sprite.empty())
        return;
    image->SetSprite(sprite);
    image->SetColor(opened ? config.openedChestColor : config.closedChestColor);
}

void TreasureChestItemController::Disappear() {
    if (isDisappearing)
        return;
    // Set before the exit starts, so that CanGenerate refuses further taps and a repeated call
    // returns at once.
    isDisappearing = true;
    Log::Info("Treasure chest has been used up - disappearing");
    ShrinkAwayAndLeave();
}
