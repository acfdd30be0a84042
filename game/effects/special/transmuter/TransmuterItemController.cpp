/*
 * Takes an input item in, shows the work on it and hands out the output, while
 * TransmuterCooldownEffect keeps the state and the time. A drop on an idle transmuter starts the
 * work, the effect's callback announces its end, and a second tap puts the output on a free cell.
 * Initialize has to run first to find or create the effect and connect the callback. While working
 * or holding an output the transmuter counts as busy: it can't be dragged and takes no further
 * input.
 */
#include "game/effects/special/transmuter/TransmuterItemController.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/particles/EffectManager.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffect.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffectConfig.h"
#include "game/effects/special/transmuter/TransmuterItemData.h"

using lumi::Color;
using lumi::Log;
namespace Tweens = lumi::Tweens;

namespace {

constexpr const char* kIdleText = "اینجا بینداز";  // what the player does with an idle transmuter
constexpr const char* kWorkingText = "در کار";
constexpr const char* kReadyText = "آماده!";
constexpr const char* kReadyBurst = "TransmuterReady";
constexpr Color kWorkingTextColor{1, 235 / 255.f, 4 / 255.f, 1};
constexpr Color kReadyTextColor{0, 1, 0, 1};

// What a transmuter without a config of its own works with.
const TransmuterCooldownEffectConfig& DefaultConfig() {
    // Static, because the effect keeps a reference to its config and a local one would be gone
    // when this returns.
    static const TransmuterCooldownEffectConfig config;
    return config;
}

}  // namespace

void TransmuterItemController::Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                                          GridPos position) {
    SpecialItemView::Initialize(boardManager, boardView, itemData, position);
    if (!TransmuterData())
        return;
    InitializeTransmuterEffect();
    UpdateVisuals();
}

TransmuterItemData* TransmuterItemController::TransmuterData() const {
    return dynamic_cast<TransmuterItemData*>(GetItemData());
}

TransmuterCooldownEffect* TransmuterItemController::CooldownEffect() const {
    return GetEffect<TransmuterCooldownEffect>();
}

// An effect already on the item is kept with its state. Unlike the market stall, a transmuter
// without a config still works, on the defaults.
void TransmuterItemController::InitializeTransmuterEffect() {
    const std::string cell = GetBoardPosition().ToString();
    TransmuterCooldownEffect* effect = CooldownEffect();
    if (effect) {
        Log::Info(lumi::Format("Found existing transmuter cooldown effect for transmuter at {0}: ", cell) +
                  lumi::Format("Transmuting={0}, Ready={1}", effect->IsTransmuting(), effect->HasOutputReady()));
    } else {
        Log::Info("Creating new transmuter cooldown effect for transmuter at " + cell);
        const TransmuterCooldownEffectConfig* config = TransmuterData()->cooldownConfig;
        if (!config) {
            config = &DefaultConfig();
            Log::Warning("No cooldownConfig found for " + GetItemData()->itemName + ", using defaults");
        }
        auto created = std::make_unique<TransmuterCooldownEffect>(*config);
        // Taken before the move, which leaves created empty; the callback is set through this
        // pointer.
        effect = created.get();
        AddEffect(std::move(created));
    }
    lumi::Ref<TransmuterItemController> self(this);
    // The Ref is tested when the work ends, so the call is skipped if the view is gone by then.
    effect->OnTransmutationCompleteCallback = [self] {
        if (self)
            self->OnTransmutationComplete();
    };
    // This calls back into ApplyVisualSettingsFromConfig, which styles the countdown before the
    // first UpdateVisuals.
    effect->ApplyEffect(*this);
}

bool TransmuterItemController::IsBusy() const {
    const TransmuterCooldownEffect* effect = CooldownEffect();
    return effect && (effect->IsTransmuting() || effect->HasOutputReady());
}

void TransmuterItemController::Update() {
    SpecialItemView::Update();
    const TransmuterCooldownEffect* effect = CooldownEffect();
    // Only running work changes by itself; the idle and ready looks are drawn once, when the state
    // changes.
    if (effect && effect->IsTransmuting())
        UpdateVisuals();
}

// ---- Input ----

void TransmuterItemController::HandleDrag(lumi::PointerEventData& event) {
    if (!IsBusy())
        SpecialItemView::HandleDrag(event);
}

void TransmuterItemController::HandleDragEnd(lumi::PointerEventData& event) {
    if (!IsBusy()) {
        SpecialItemView::HandleDragEnd(event);
        return;
    }
    // A drag under way when the transmuter is busy is only ended, without the base class's
    // handling of the release. With no drag begun, the release goes to the base class as usual.
    if (HasDragStarted())
        EndDrag();
    else
        SpecialItemView::HandleDragEnd(event);
}

void TransmuterItemController::OnItemDropped(ItemControllerBase& item) {
    const TransmuterItemData* data = TransmuterData();
    // A busy transmuter ignores the drop without a refusal, which is played only for an item that
    // has no output here.
    if (!data || !CooldownEffect() || IsBusy())
        return;
    const ItemData* output = item.GetItemData() ? data->GetOutputForInput(item.GetItemData()) : nullptr;
    if (output)
        StartTransmutation(item, *output);
    else
        PlayRefusal();
}

void TransmuterItemController::OnSecondTap() {
    Log::Info("Transmuter clicked - attempting to collect output");
    CollectOutput();
}

// ---- Work ----

void TransmuterItemController::StartTransmutation(ItemControllerBase& input, const ItemData& output) {
    TransmuterCooldownEffect* effect = CooldownEffect();
    const ItemData* inputData = input.GetItemData();
    if (!effect || !inputData)
        return;
    // The item is taken in before the work starts, and only its data is used from here on.
    TakeIn(input);
    effect->StartTransmutation(inputData->itemId, output.itemId);
    ShowPreview(inputData);
    UpdateVisuals();
    lumi::RectTransform& rect = Rect();
    // Grows for 0.3 s, then returns to normal size in 0.2 s once the first tween is done.
    Tweens::Scale(rect, 1.2f, 0.3f).SetEase(lumi::Ease::OutBack).OnComplete([&rect] {
        Tweens::Scale(rect, 1.f, 0.2f);
    });
    Log::Info("Started transmuting " + inputData->itemName + " -> " + output.itemName);
}

// The effect has set its flags before this runs, so UpdateVisuals already draws the ready state.
void TransmuterItemController::OnTransmutationComplete() {
    UpdateVisuals();
    PlayTransmutationCompleteEffect();
    Log::Info("Transmutation complete! Click to collect output.");
}

void TransmuterItemController::CollectOutput() {
    TransmuterCooldownEffect* effect = CooldownEffect();
    if (!effect || !effect->HasOutputReady())
        return;
    // An unknown id or a full board leaves the output ready, so the player can tap again later.
    ItemData* output = ItemDatabase::GetItem(effect->OutputItemId());
    if (!output)
        return;
    const std::optional<GridPos> cell = NearestEmptyCell();
    if (!cell) {
        Shake({0, 5}, 0.15f, 2);
        return;
    }
    // The output is handed out before the effect is reset, since the reset clears the ids and
    // makes the transmuter idle.
    GiveOut(output, *cell);
    effect->CollectOutput();
    ShowPreview(nullptr);
    UpdateVisuals();
    // The ready look ends in an endless scale loop, which has to be stopped before the size is
    // reset or it would go on changing it. The short pulse comes after, so it is not killed too.
    lumi::Tween::KillAll(&GetObject());
    Rect().SetLocalScale(vectorOne);
    Pulse(1.2f, 0.2f, lumi::Ease::OutBack, 0.2f);
    Log::Info("Collected transmuted item: " + output->itemName);
}

// ---- Looks ----

void TransmuterItemController::ApplyVisualSettingsFromConfig(const TransmuterCooldownEffectConfig& config) {
    StyleCountdown(config.cooldownTextColor, config.cooldownTextSize, config.cooldownOverlayColor,
                   config.cooldownOverlaySprite);
}

void TransmuterItemController::UpdateVisuals() {
    const TransmuterCooldownEffect* effect = CooldownEffect();
    if (!effect)
        return;
    const TransmuterCooldownEffectConfig& config = effect->Config();
    if (effect->HasOutputReady()) {
        SetStatus(kReadyText, kReadyTextColor);
        HideCountdown();
        SetTint(config.readyColor);
        // The preview changes from the input to the output here. If the id is not found, the
        // preview already shown stays.
        if (const ItemData* output = ItemDatabase::GetItem(effect->OutputItemId()))
            ShowPreview(output);
    } else if (effect->IsTransmuting()) {
        SetStatus(kWorkingText, kWorkingTextColor);
        ShowCountdown(effect->RemainingCooldown(), effect->CooldownProgress());
        SetTint(config.workingColor);
    } else {
        SetStatus(kIdleText, Color::White());
        HideCountdown();
        SetTint(config.idleColor);
    }
    // The particles run both when idle and when ready, and stop only during the work.
    SetIdleParticles(!effect->IsTransmuting());
}

void TransmuterItemController::RefreshVisualsAfterLoad() {
    const TransmuterCooldownEffect* effect = CooldownEffect();
    if (!effect)
        return;
    Log::Info(lumi::Format("Refreshing transmuter visuals after load: Ready={0}, Transmuting={1}",
                           effect->HasOutputReady(), effect->IsTransmuting()));
    // Only the input needs restoring here, because UpdateVisuals shows the output of a ready
    // transmuter itself.
    if (effect->IsTransmuting())
        ShowPreview(ItemDatabase::GetItem(effect->InputItemId()));
    UpdateVisuals();
    // The ready animation is not part of the state, so it is started again for an output that is
    // waiting.
    if (effect->HasOutputReady())
        PlayTransmutationCompleteEffect();
}

void TransmuterItemController::PlayTransmutationCompleteEffect() {
    EffectManager::Burst(kReadyBurst, GetObject());
    lumi::RectTransform& rect = Rect();
    // After the jump to 1.15 the scale swings between 1.15 and 1.05, 0.6 s each way. The -1 makes
    // it loop without end, until CollectOutput kills it.
    Tweens::Scale(rect, 1.15f, 0.4f).SetEase(lumi::Ease::OutElastic).OnComplete([&rect] {
        Tweens::Scale(rect, 1.05f, 0.6f).SetEase(lumi::Ease::InOutSine).SetLoops(-1, lumi::LoopType::Yoyo);
    });
}
