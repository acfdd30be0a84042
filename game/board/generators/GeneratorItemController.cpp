/*
 * Runs a generator on the board: a tap draws an item from its deck and spawns it on a free cell.
 * Initialize picks an id, then sets up the cooldown effect that carries it and the deck restored
 * from the settings. A tap passes the selection, the short pause between successes and the
 * effect's cooldown before TryGenerateItem checks energy, space and deck. Only a success starts
 * the pause and counts toward the effect's cooldown. The id belongs to one generator, whereas the
 * saved deck goes by asset name.
 */
#include "game/board/generators/GeneratorItemController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/generators/GeneratorDeckStore.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardRings.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Log;
using lumi::Signals;

namespace {

// What a generator with no cooldown config of its own, nor one from its template, uses.
GeneratorCooldownEffectConfig MakeDefaultCooldownConfig() {
    GeneratorCooldownEffectConfig config;
    config.effectName = "GeneratorCooldown";
    return config;
}

const GeneratorCooldownEffectConfig& DefaultCooldownConfig() {
    // A function-local static is built once, at the first call, and lives until the program ends,
    // so cooldownConfig may keep its address.
    static const GeneratorCooldownEffectConfig config = MakeDefaultCooldownConfig();
    return config;
}

}  // namespace

void GeneratorItemController::Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                                         GridPos position) {
    ItemControllerBase::Initialize(boardManager, boardView, itemData, position);
    // Other item data, or none, gives null here and leaves only the base set-up and the visuals.
    // The id is chosen before the cooldown effect because that effect is given it.
    generatorData = dynamic_cast<GeneratorItemData*>(itemData);
    if (generatorData) {
        generationCooldown = generatorData->spawnCooldown;
        generatorUniqueId = UniqueIdFor(position);
        InitializeCooldownEffect();
        InitializeDeck();
    }
    UpdateVisuals();
}

GeneratorCooldownEffect* GeneratorItemController::CooldownEffect() const {
    return GetEffect<GeneratorCooldownEffect>();
}

// ---- Set-up ----

void GeneratorItemController::InitializeCooldownEffect() {
    // The data's own config replaces one already held; the shared default comes in only when both
    // are null.
    if (generatorData->cooldownConfig)
        cooldownConfig = generatorData->cooldownConfig;
    if (!cooldownConfig) {
        Log::Error("GeneratorCooldownEffectConfig is null! Using default values.");
        cooldownConfig = &DefaultCooldownConfig();
    }
    const std::string cell = GetBoardPosition().ToString();
    // An effect already on the item is initialised again with this config and id instead of a
    // second one being added.
    if (GeneratorCooldownEffect* existing = CooldownEffect()) {
        Log::Info("Found existing cooldown effect for generator at " + cell);
        Log::Info(lumi::Format("Effect state - OnCooldown: {0}, Count: {1}, Timestamp: {2}",
                               existing->isOnCooldown, existing->generationsCount,
                               existing->cooldownStartTimestamp));
        existing->Initialize(cooldownConfig, generatorUniqueId);
    } else {
        Log::Info("Creating new cooldown effect for generator at " + cell);
        auto effect = std::make_unique<GeneratorCooldownEffect>(cooldownConfig);
        effect->generatorId = generatorUniqueId;
        AddEffect(std::move(effect));
    }
    ApplyVisualSettings();
    UpdateParticleEffect();
}

void GeneratorItemController::InitializeDeck() {
    // Without entries the deck is left unfilled, so a later draw gives no item and nothing is
    // generated.
    if (generatorData->deckEntries.empty()) {
        Log::Error("[Generator] No deck entries defined in GeneratorItemData!");
        return;
    }
    if (GeneratorDeckStore::RestoreOrBuild(_deck, generatorData->deckEntries, DeckSaveKey()))
        Log::Info("[Generator] Restored deck for " + generatorUniqueId);
    else
        Log::Info(
            lumi::Format("[Generator] New deck for {0}: {1} items", generatorUniqueId, _deck.TotalCount()));
}

std::string GeneratorItemController::DeckSaveKey() const {
    return GeneratorDeckStore::Key(generatorData ? generatorData->AssetName() : "");
}

void GeneratorItemController::SaveDeck() {
    GeneratorDeckStore::Save(_deck, DeckSaveKey());
}

// ---- Ids ----

std::string GeneratorItemController::UniqueIdFor(GridPos cell) const {
    // A generator at (2, 5) tries generator_2_5, then generator_2_5_2, generator_2_5_3 and so on
    // until one is free.
    const std::string base = lumi::Format("generator_{0}_{1}", cell.x, cell.y);
    std::string id = base;
    for (int n = 2; IsGeneratorIdTaken(id); ++n)
        id = base + "_" + std::to_string(n);
    return id;
}

bool GeneratorItemController::IsGeneratorIdTaken(const std::string& id) const {
    BoardManager* board = Board();
    if (!board)
        return false;
    for (ItemControllerBase* item : board->GetAllItems()) {
        auto* other = dynamic_cast<GeneratorItemController*>(item);
        // This generator is passed over so that its own id does not count as taken.
        if (!other || other == this)
            continue;
        const GeneratorCooldownEffect* effect = other->CooldownEffect();
        // Both ids are compared, since the controller's and its effect's are separate fields that
        // may differ.
        if (other->generatorUniqueId == id || (effect && effect->generatorId == id))
            return true;
    }
    return false;
}

void GeneratorItemController::ClaimUniqueGeneratorId(GeneratorCooldownEffect& effect) {
    // A free id on the effect is kept; an empty or taken one is replaced from the cell. Copying
    // the result to generatorUniqueId keeps controller and effect on the same id.
    if (effect.generatorId.empty() || IsGeneratorIdTaken(effect.generatorId)) {
        const std::string taken = effect.generatorId;
        effect.generatorId = UniqueIdFor(GetBoardPosition());
        if (!taken.empty())
            Log::Warning("Generator id " + taken + " is taken on the board; using " + effect.generatorId);
    }
    generatorUniqueId = effect.generatorId;
}

// ---- Taps and generation ----

void GeneratorItemController::HandleClick(lumi::PointerEventData& /*event*/) {
    Log::Info("Generator clicked - attempting to generate");
    TryGenerateOnClick();
}

void GeneratorItemController::TryGenerateOnClick() {
    Log::Info("TryGenerateOnClick called");
    BoardManager* board = Board();
    BoardView* view = View();
    if (!board || !view || !board->SelectItem(GetItemData(), view->GetGridPosition(Rect().Position())))
        return;
    const double sinceLast = lumi::Time::GameTime() - lastGenerationTime;
    // If the last success was at 10.0 and the pause is 0.5, a tap at 10.2 is refused and one at
    // 10.5 goes on to the effect's own cooldown.
    if (sinceLast < generationCooldown) {
        Log::Info(lumi::Format("Generation on cooldown. Time since last: {0}, Cooldown: {1}", sinceLast,
                               generationCooldown));
        PlayCooldownFeedback();
        return;
    }
    if (!CanGenerate()) {
        Log::Info("Generator is on cooldown");
        PlayGeneratorCooldownFeedback();
        return;
    }
    if (!TryGenerateItem()) {
        Log::Info("Failed to generate item");
        return;
    }
    Log::Info("Item generated successfully");
    lastGenerationTime = lumi::Time::GameTime();
    if (GeneratorCooldownEffect* effect = CooldownEffect())
        effect->IncrementGeneration(*this);
    UpdateVisuals();
    UpdateParticleEffect();
}

bool GeneratorItemController::CanGenerate() const {
    // Without a cooldown effect the answer is no, so nothing is generated.
    const GeneratorCooldownEffect* effect = CooldownEffect();
    return effect && effect->CanGenerate();
}

bool GeneratorItemController::TryGenerateItem() {
    BoardManager* board = Board();
    if (!generatorData || !board)
        return false;
    // Energy is tested before space, so with no energy and a full board only the energy window
    // opens.
    if (PlayerProgress::Energy() <= 0) {
        PlayNoEnergyFeedback();
        return false;
    }
    const std::optional<GridPos> cell = FindAnyEmptyPosition();
    if (!cell) {
        PlayNoSpaceFeedback();
        return false;
    }
    // A card goes only to an item that reaches the board: a failed spawn puts it back.
    const GeneratorDeck before = _deck;
    // Drawing from an empty pile rebuilds and reshuffles it, so the copy is of the whole deck:
    // putting one card back would not undo that.
    ItemData* item = _deck.Draw();
    if (!item) {
        SaveDeck();  // a card without an item is used up all the same
        return false;
    }
    Log::Info(lumi::Format("[Generator] Drew {0} — {1}/{2} left in deck", item->itemName,
                           _deck.RemainingCount(), _deck.TotalCount()));
    const lumi::Vec2 from = spawnPoint ? spawnPoint->Rect().Position() : Rect().Position();
    if (!board->SpawnItem(item, *cell, from)) {
        Log::Warning("[Generator] " + item->itemName + " could not be placed at " + cell->ToString() +
                     "; the card goes back into the deck");
        // This path saves nothing, so the failed card is not recorded as drawn.
        _deck = before;
        return false;
    }
    SaveDeck();
    PlayGenerationEffect();
    return true;
}

std::optional<GridPos> GeneratorItemController::FindAnyEmptyPosition() const {
    BoardManager* board = Board();
    return board ? BoardRings::RandomNearestFree(*board, GetBoardPosition()) : std::nullopt;
}

// ---- Frame and destruction ----

void GeneratorItemController::Update() {
    // Visuals are refreshed per frame only during a cooldown; without the flag test an idle
    // generator would do that work too.
    if (const GeneratorCooldownEffect* effect = CooldownEffect(); effect && effect->isOnCooldown)
        UpdateVisuals();
}

void GeneratorItemController::HandleDestroyed() {
    // RemoveEffect is given this controller before the base class has begun its own destruction
    // handling.
    if (GeneratorCooldownEffect* effect = CooldownEffect())
        effect->RemoveEffect(*this);
    ItemControllerBase::HandleDestroyed();
}

// ---- Feedback ----

void GeneratorItemController::PlayNoEnergyFeedback() {
    Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::OutOfEnergyWindow);
}

void GeneratorItemController::PlayNoSpaceFeedback() {
    Signals::Get<ShowTooltipSignal>().Dispatch("جا نیست!", &GetObject(), "");
}
