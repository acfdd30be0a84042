/*
 * Runs the garbage bin on the board: it takes in a dropped item, shows how long it will be kept,
 * and gives it back on a second tap. The GarbageEffect owns the stored state and the timer, while
 * this controller moves items and redraws from what the effect reports. A dropped item goes from
 * OnItemDropped through CanAcceptItem to StoreItem; it leaves through RetrieveStoredItem, or
 * through the effect's expiry callback. Each of these changes the effect first and only then calls
 * UpdateVisuals, which picks the empty or the held look from hasStoredItem.
 */
#include "game/effects/special/garbagebin/GarbageItemController.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/particles/EffectManager.h"
#include "game/effects/special/garbagebin/GarbageEffect.h"
#include "game/effects/special/garbagebin/GarbageEffectConfig.h"
#include "game/effects/special/garbagebin/GarbageItemData.h"

using lumi::Color;
using lumi::Log;

namespace {

// Persian for "empty"; the text below it reads "{0} seconds".
constexpr const char* kEmptyText = "خالی";
constexpr const char* kStoredText = "{0} ثانیه";
constexpr const char* kStoreBurst = "GarbageStore";
constexpr Color kHeldColor{1, 0.92156863f, 0.015686275f, 1};

// What a bin without a config of its own works with.
const GarbageEffectConfig& DefaultConfig() {
    // Made on first use and kept until the program ends, so an effect can hold a pointer to it for
    // as long as it lives.
    static const GarbageEffectConfig config;
    return config;
}

}  // namespace

void GarbageItemController::Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                                       GridPos position) {
    SpecialItemView::Initialize(boardManager, boardView, itemData, position);
    // Without GarbageItemData no effect is made, and the methods that need one return early when
    // Effect() is null.
    if (!GarbageData())
        return;
    InitializeGarbageEffect();
    UpdateVisuals();
}

GarbageItemData* GarbageItemController::GarbageData() const {
    return dynamic_cast<GarbageItemData*>(GetItemData());
}

GarbageEffect* GarbageItemController::Effect() const {
    return GetEffect<GarbageEffect>();
}

void GarbageItemController::InitializeGarbageEffect() {
    const std::string cell = GetBoardPosition().ToString();
    GarbageEffect* effect = Effect();
    // An effect already on the item is kept along with what it holds; making a new one would lose
    // the stored item.
    if (effect) {
        Log::Info(lumi::Format("Found existing garbage effect at {0}: ", cell) +
                  lumi::Format("HasItem={0}, ItemID={1}", effect->hasStoredItem, effect->storedItemId));
    } else {
        Log::Info("Creating new garbage effect for garbage at " + cell);
        const GarbageEffectConfig* config = GarbageData()->garbageConfig;
        if (!config) {
            config = &DefaultConfig();
            Log::Warning("No garbageConfig found for " + GetItemData()->itemName + ", using defaults");
        }
        auto created = std::make_unique<GarbageEffect>(config);
        // The plain pointer is taken before the move, because `created` is empty afterwards while
        // the effect lives on in the item.
        effect = created.get();
        AddEffect(std::move(created));
    }
    lumi::Ref<GarbageItemController> self(this);
    // Set before ApplyEffect, which can expire a held item on the spot and would otherwise have
    // nobody to tell. The Ref is tested first, so an expiry after the controller is gone does
    // nothing.
    effect->OnItemExpiredCallback = [self] {
        if (self)
            self->OnStoredItemExpired();
    };
    effect->ApplyEffect(*this);
    ApplyVisualSettingsFromConfig();
}

void GarbageItemController::Update() {
    SpecialItemView::Update();
    const GarbageEffect* effect = Effect();
    // Only a held item needs steady redrawing, for its countdown. An empty bin looks the same
    // until something is stored, and storing redraws by itself.
    if (effect && effect->hasStoredItem)
        UpdateVisuals();
}

// ---- Throwing in ----

bool GarbageItemController::CanAcceptItem(const ItemControllerBase& item) const {
    const ItemData* data = item.GetItemData();
    if (!data || IsMachine(item))
        return false;
    // Items under a bubble, dust or frost cannot be thrown away until that effect is gone.
    if (item.HasEffect<BubbleEffect>() || item.HasEffect<DustEffect>() || item.HasEffect<FrozenEffect>())
        return false;
    // Exact ids, so just these two items are kept out by name; other levels are not matched here.
    // A bin that already holds something is no reason to refuse either: the new item replaces the
    // old one.
    return data->itemId != "HeartLvl01" && data->itemId != "BrokenHeartLvl01";
}

void GarbageItemController::OnItemDropped(ItemControllerBase& item) {
    if (CanAcceptItem(item)) {
        StoreItem(item);
        return;
    }
    PlayRefusal();
}

void GarbageItemController::StoreItem(ItemControllerBase& item) {
    GarbageEffect* effect = Effect();
    const ItemData* data = item.GetItemData();
    if (!effect || !data || !GarbageData())
        return;
    Log::Info(lumi::Format("Storing {0} in garbage at {1}", data->itemName, GetBoardPosition().ToString()));
    // From here on only `data` is read and `item` is left alone, as it has been handed over.
    TakeIn(item);
    const float retention = GarbageData()->itemRetentionDuration;
    // The timer's length comes from the item data, not from the effect config's retentionDuration.
    effect->StoreItem(data->itemId, retention);
    ShowPreview(data);
    UpdateVisuals();
    // An effect can exist without a config, so the pulse falls back on the default values.
    const GarbageEffectConfig& config = effect->Config() ? *effect->Config() : DefaultConfig();
    Pulse(config.storeScale, config.scaleAnimationDuration, config.scaleEaseType,
          config.scaleAnimationDuration / 2);
    ColourPulse({0, 1, 0, 1}, 0.3f, [](float t) { return 0.5f * t; });
    EffectManager::Burst(kStoreBurst, GetObject());
    Log::Info(lumi::Format("Item stored. Will expire in {0}s", retention));
}

// ---- Taking back ----

void GarbageItemController::OnSecondTap() {
    Log::Info("Garbage clicked - attempting to retrieve item");
    RetrieveStoredItem();
}

void GarbageItemController::RetrieveStoredItem() {
    GarbageEffect* effect = Effect();
    if (!effect || !effect->hasStoredItem)
        return;
    // The item and a free cell are both looked up before anything changes. If either is missing
    // the bin keeps its item and the timer runs on; a full board also shakes the bin, so the
    // player can try again before time is up.
    ItemData* item = ItemDatabase::GetItem(effect->storedItemId);
    if (!item) {
        Log::Error("Could not find item " + effect->storedItemId + " in database");
        return;
    }
    const std::optional<GridPos> cell = NearestEmptyCell();
    if (!cell) {
        Shake({0, 5}, 0.15f, 2);
        return;
    }
    // Handed out before the effect forgets it, since RetrieveItem stops the timer and clears the
    // stored id.
    GiveOut(item, *cell);
    effect->RetrieveItem();
    ShowPreview(nullptr);
    UpdateVisuals();
    const GarbageEffectConfig& config = effect->Config() ? *effect->Config() : DefaultConfig();
    Pulse(config.retrieveScale, config.scaleAnimationDuration, config.scaleEaseType,
          config.scaleAnimationDuration / 2);
    ColourPulse({0, 1, 1, 1}, 0.3f, [](float t) { return 0.5f * t; });
    Log::Info("Retrieved stored item: " + item->itemName);
}

void GarbageItemController::OnStoredItemExpired() {
    Log::Info("Stored item expired and was deleted");
    // The effect has already cleared itself by now, so UpdateVisuals takes the empty branch; the
    // preview is not part of that and is removed here.
    ShowPreview(nullptr);
    UpdateVisuals();
    // This curve rises and falls: 0 at t = 0, 0.5 at 0.25, 1 at 0.5 and back to 0 at 1. The pulses
    // for storing and retrieving climb steadily to 0.5 instead.
    ColourPulse({1, 0, 0, 1}, 0.5f, [](float t) { return 1 - std::abs(2 * t - 1); });
}

// ---- Looks ----

void GarbageItemController::ApplyVisualSettingsFromConfig() {
    const GarbageEffect* effect = Effect();
    const GarbageEffectConfig* config = effect ? effect->Config() : nullptr;
    if (!config)
        return;
    StyleCountdown(config->timerTextColor, static_cast<int>(config->timerTextSize), config->timerOverlayColor);
}

void GarbageItemController::UpdateVisuals() {
    const GarbageEffect* effect = Effect();
    if (!effect)
        return;
    const GarbageEffectConfig* config = effect->Config();
    if (!effect->hasStoredItem) {
        SetStatus(kEmptyText, Color::White());
        HideCountdown();
        // Without a config the tint is left alone in both states, so there is nothing to reset
        // here.
        if (config)
            SetTint(Color::White());
        SetIdleParticles(true);
        return;
    }
    const float left = effect->GetRemainingRetentionTime();
    // The threshold itself counts: with the default of 10, exactly 10 s left warns and 10.5 s does
    // not.
    const bool warning = config && left <= config->warningThreshold;
    const Color colour = warning ? config->warningColor : kHeldColor;
    // Rounded up, so 9.2 s reads as 10 and the last 0.3 s still reads as 1 rather than 0.
    SetStatus(lumi::Format(kStoredText, static_cast<int>(std::ceil(left))), colour);
    ShowCountdown(left, effect->GetTimerProgress());
    if (config)
        SetTint(colour);
    SetIdleParticles(false);
}

void GarbageItemController::RefreshVisualsAfterLoad() {
    const GarbageEffect* effect = Effect();
    if (!effect)
        return;
    Log::Info(lumi::Format("Refreshing garbage visuals after load: HasItem={0}", effect->hasStoredItem));
    // Loading fills the effect directly and not through StoreItem, so the preview has to be set
    // here; null takes it away when the bin came back empty.
    ShowPreview(effect->hasStoredItem ? ItemDatabase::GetItem(effect->storedItemId) : nullptr);
    UpdateVisuals();
}
