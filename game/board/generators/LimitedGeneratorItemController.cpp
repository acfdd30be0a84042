/*
 * Runs a generator that is used up: it counts uses through a limited-use effect on top of the base
 * generator's own rules. A tap goes through HandleClick, then TryGenerateOnClick, then
 * TryGenerateItem, which lets the base produce the item and takes a use only if that worked. The
 * effect holds the count, and the text, colours and empty visuals are redrawn from it after each
 * change made here. Once the count is used up, by play or by loading, Disappear sets a flag that
 * blocks further generation while the view shrinks away.
 */
#include "game/board/generators/LimitedGeneratorItemController.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/UiTweens.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/LimitedGeneratorItemData.h"
#include "game/board/views/ItemShake.h"
#include "game/effects/generator/GeneratorLimitedUseEffect.h"
#include "game/effects/generator/GeneratorLimitedUseEffectConfig.h"

using lumi::Log;
using lumi::Vec2;
namespace Tweens = lumi::Tweens;

namespace {

// What a limited generator without a uses config of its own gets.
const GeneratorLimitedUseEffectConfig& DefaultLimitedUseConfig() {
    // Built on first use and kept until the program ends, so a reference to it stays valid for any
    // effect made from it.
    static const GeneratorLimitedUseEffectConfig config;
    return config;
}

std::string RemainingText(const GeneratorLimitedUseEffect* effect) {
    return effect ? std::to_string(effect->GenerationsRemaining()) : "";
}

}  // namespace

void LimitedGeneratorItemController::Initialize(BoardManager* boardManager, BoardView* boardView,
                                                ItemData* itemData, GridPos position) {
    // Null for a definition of another kind. The uses are then not set up, and without a uses
    // effect CanGenerate stays false.
    limitedGeneratorData = dynamic_cast<LimitedGeneratorItemData*>(itemData);
    GeneratorItemController::Initialize(boardManager, boardView, itemData, position);
    if (limitedGeneratorData) {
        // The set-up reads the board position and attaches an effect to this view, so it follows
        // the base's initialization.
        InitializeLimitedUseEffect();
        UpdateLimitedUseVisuals();
        CooldownRefresh();
    }
}

GeneratorLimitedUseEffect* LimitedGeneratorItemController::LimitedUseEffect() const {
    return GetEffect<GeneratorLimitedUseEffect>();
}

int LimitedGeneratorItemController::GetRemainingUses() const {
    const GeneratorLimitedUseEffect* effect = LimitedUseEffect();
    // Without an effect this gives 0 while IsEmpty gives false, so a count of 0 alone does not
    // prove that the generator was used up.
    return effect ? effect->GenerationsRemaining() : 0;
}

bool LimitedGeneratorItemController::IsEmpty() const {
    const GeneratorLimitedUseEffect* effect = LimitedUseEffect();
    return effect && effect->IsEmpty();
}

void LimitedGeneratorItemController::InitializeLimitedUseEffect() {
    const std::string cell = GetBoardPosition().ToString();
    GeneratorLimitedUseEffect* effect = LimitedUseEffect();
    // An effect already on the view keeps its count; making a new one would hand the generator a
    // fresh set of uses.
    if (effect) {
        Log::Info(lumi::Format("Found existing limited use effect for generator at {0}: {1} uses remaining",
                               cell, effect->GenerationsRemaining()));
    } else {
        Log::Info("Creating new limited use effect for generator at " + cell);
        const GeneratorLimitedUseEffectConfig* config = limitedGeneratorData->limitedUseConfig;
        if (!config) {
            config = &DefaultLimitedUseConfig();
            Log::Warning("No limitedUseConfig found for " + limitedGeneratorData->itemName +
                         ", using defaults");
        }
        auto created = std::make_unique<GeneratorLimitedUseEffect>(*config);
        // The plain pointer is taken before the move, because the unique_ptr is null afterwards
        // and the effect is still needed below.
        effect = created.get();
        AddEffect(std::move(created));
    }
    // Applied to a found effect as well as to a new one, so both give this view their settings.
    effect->ApplyEffect(*this);
}

// ---- Looks ----

void LimitedGeneratorItemController::ApplyVisualSettingsFromConfig(
    const GeneratorLimitedUseEffectConfig& config) {
    if (!usesRemainingText)
        return;
    usesRemainingText->SetColor(config.usesRemainingTextColor);
    usesRemainingText->SetFontSize(config.usesRemainingTextSize);
}

// Must follow each change of the count, since the text, the picture and the empty visuals do not
// watch the effect themselves.
void LimitedGeneratorItemController::UpdateLimitedUseVisuals() {
    const GeneratorLimitedUseEffect* effect = LimitedUseEffect();
    if (!effect) {
        Log::Warning("LimitedUseEffect is null in UpdateLimitedUseVisuals");
        return;
    }
    if (usesRemainingText) {
        usesRemainingText->SetText(RemainingText(effect));
        Log::Info("Updated uses text: " + RemainingText(effect));
    }
    if (lumi::Image* image = ItemImage()) {
        const GeneratorLimitedUseEffectConfig& config = effect->Config();
        if (effect->IsEmpty()) {
            image->SetColor(config.emptyColor);
            if (!config.emptyGeneratorSprite.empty())
                image->SetSprite(config.emptyGeneratorSprite);
            Log::Info("Generator is empty - updated visuals");
        } else {
            // The low colour marks the last use: 3 and 2 uses left give the ready colour, 1 gives
            // the low one.
            image->SetColor(effect->GenerationsRemaining() < 2 ? config.lowUsesColor : config.readyColor);
        }
    }
    if (emptyVisuals)
        emptyVisuals->SetActive(effect->IsEmpty());
}

// ---- Taps and generation ----

bool LimitedGeneratorItemController::CanGenerate() const {
    const bool base = GeneratorItemController::CanGenerate();
    const GeneratorLimitedUseEffect* effect = LimitedUseEffect();
    const bool limited = effect && effect->CanGenerate();
    Log::Info(lumi::Format("LimitedGenerator CanGenerate - Base: {0}, Limited: {1}, Remaining: {2}", base,
                           limited, RemainingText(effect)));
    // The flag matters while the view shrinks: it is still on the board and can be tapped, but
    // must not produce another item.
    return base && limited && !isDisappearing;
}

void LimitedGeneratorItemController::HandleClick(lumi::PointerEventData& /*event*/) {
    const bool canGenerate = CanGenerate();
    Log::Info(lumi::Format("LimitedGenerator clicked - CanGenerate: {0}, Remaining: {1}", canGenerate,
                           RemainingText(LimitedUseEffect())));
    BoardManager* board = Board();
    BoardView* view = View();
    if (canGenerate) {
        // SelectItem is true only when the cell was selected before this tap, so the first tap
        // selects and the next one generates. The cell is worked out from where the view is now on
        // the screen.
        if (board && view && board->SelectItem(GetItemData(), view->GetGridPosition(Rect().Position())))
            TryGenerateOnClick();
        return;
    }
    // A generator that cannot generate is not selected by the tap. Only an empty one answers; one
    // that is resting with uses left does nothing.
    if (IsEmpty())
        PlayEmptyFeedback();
}

void LimitedGeneratorItemController::TryGenerateOnClick() {
    Log::Info("Attempting to generate from limited generator");
    TryGenerateItem();
}

bool LimitedGeneratorItemController::TryGenerateItem() {
    // Asked again here because this method can be called without going through a tap.
    if (!CanGenerate()) {
        const GeneratorLimitedUseEffect* effect = LimitedUseEffect();
        Log::Info(lumi::Format("Cannot generate - Base: {0}, Limited: {1}",
                               GeneratorItemController::CanGenerate(),
                               effect ? (effect->CanGenerate() ? "True" : "False") : ""));
        return false;
    }
    // The qualified name calls the base's version; a plain call would come back to this method
    // without end. When the base produces nothing, no use is taken.
    if (!GeneratorItemController::TryGenerateItem())
        return false;
    // No null test is needed: CanGenerate passed above only because the effect exists.
    GeneratorLimitedUseEffect* effect = LimitedUseEffect();
    effect->DecrementGenerations();
    UpdateLimitedUseVisuals();
    Log::Info(
        lumi::Format("Item generated successfully! {0} uses remaining", effect->GenerationsRemaining()));
    // The last use still counts as a success: going from 1 to 0 starts the disappearance and
    // returns true.
    if (effect->IsEmpty()) {
        Log::Info("Limited generator is now empty - will disappear");
        Disappear();
    }
    return true;
}

// ---- Leaving the board ----

void LimitedGeneratorItemController::Disappear() {
    // Keeps the shrinking from starting twice, as both the last generation and a loaded empty
    // state lead here.
    if (isDisappearing)
        return;
    isDisappearing = true;
    Log::Info("Limited generator has been used up - disappearing");
    ShrinkAwayAndLeave();
}

void LimitedGeneratorItemController::PlayEmptyFeedback() {
    Log::Info("Playing empty feedback");
    ShakeItem(Rect(), {0, -5}, 0.2f, 0);
    if (lumi::Image* image = ItemImage())
        Tweens::Tint(*image, {0.5f, 0.5f, 0.5f, 1}, 0.4f);
}

void LimitedGeneratorItemController::SetLimitedGeneratorStateFromLoad(int remainingUses) {
    if (GeneratorLimitedUseEffect* effect = LimitedUseEffect()) {
        // The count is set before the redraw, which reads it. A loaded 3 shows 3 uses; a state
        // that leaves the effect empty goes on to Disappear.
        effect->SetState(remainingUses);
        UpdateLimitedUseVisuals();
        CooldownRefresh();
        Log::Info(lumi::Format("Set limited generator state from load to {0} uses", remainingUses));
        if (effect->IsEmpty())
            Disappear();
    } else {
        Log::Error("Limited use effect not found when loading state!");
    }
}

void LimitedGeneratorItemController::HandleDestroyed() {
    // Animation callbacks refer to this view's rect, so they are stopped before the base takes the
    // view down.
    lumi::Tween::KillAll(&GetObject());
    GeneratorItemController::HandleDestroyed();
}
