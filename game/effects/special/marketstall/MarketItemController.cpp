/*
 * Runs the stall's sale cycle around one MarketEffect, which keeps the state of the sale while
 * this code moves items and coins and draws the result. A drop is checked, then taken in, recorded
 * and paid for in one transaction; a second tap during the hold undoes that in another, and the
 * effect's sold callback clears the slot. Initialize has to come first: it finds or creates the
 * effect and hooks up the callback, and without an effect the selling, buying and drawing methods
 * return early. The price recorded in the effect at the sale is the one charged on a buy-back.
 */
#include "game/effects/special/marketstall/MarketItemController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/effects/EffectRewards.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/particles/EffectManager.h"
#include "game/effects/special/marketstall/MarketEffect.h"
#include "game/effects/special/marketstall/MarketEffectConfig.h"
#include "game/effects/special/marketstall/MarketItemData.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/save/Transaction.h"

using lumi::Color;
using lumi::Log;

namespace {

constexpr const char* kEmptyText = "خالی";
constexpr const char* kHoldText = "{0} ثانیه";
constexpr const char* kSaleBurst = "MarketSale";
constexpr Color kHoldTextColor{0, 1, 1, 1};
constexpr Color kEndingTextColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};

}  // namespace

void MarketItemController::Initialize(BoardManager* boardManager, BoardView* boardView, ItemData* itemData,
                                      GridPos position) {
    SpecialItemView::Initialize(boardManager, boardView, itemData, position);
    // Item data of another type leaves the view without a market effect, and the later calls then
    // do nothing.
    if (!MarketData())
        return;
    InitializeMarketEffect();
    UpdateVisuals();
}

// Null when the item has no data or data of another type, so callers test it or rely on Initialize
// having done so.
MarketItemData* MarketItemController::MarketData() const {
    return dynamic_cast<MarketItemData*>(GetItemData());
}

MarketEffect* MarketItemController::Effect() const {
    return GetEffect<MarketEffect>();
}

// Keeps an effect that is already on the item, so a sale in progress is not lost, and creates one
// only when there is none. Without a marketConfig no effect is made and the stall stays inert.
void MarketItemController::InitializeMarketEffect() {
    const std::string cell = GetBoardPosition().ToString();
    MarketEffect* effect = Effect();
    if (effect) {
        Log::Info(lumi::Format("Found existing market effect at {0}: ", cell) +
                  lumi::Format("HasItem={0}, Price={1}", effect->hasItemForSale, effect->sellPrice));
    } else {
        Log::Info("Creating new market effect for market at " + cell);
        if (!MarketData()->marketConfig)
            return;
        auto created = std::make_unique<MarketEffect>(MarketData()->marketConfig);
        // The pointer is taken before the move, which leaves created empty.
        effect = created.get();
        AddEffect(std::move(created));
    }
    // The callback holds a Ref and tests it before the call instead of capturing a bare this. It
    // is set before ApplyEffect, so it is already in place for whatever that call starts.
    lumi::Ref<MarketItemController> self(this);
    effect->OnItemSoldCallback = [self](int coins) {
        if (self)
            self->OnCooldownComplete(coins);
    };
    effect->ApplyEffect(*this);
    ApplyVisualSettingsFromConfig();
}

void MarketItemController::Update() {
    SpecialItemView::Update();
    const MarketEffect* effect = Effect();
    // The countdown changes by itself while an item is held. An empty stall is redrawn by the
    // calls that change it.
    if (effect && effect->hasItemForSale)
        UpdateVisuals();
}

// ---- Selling ----

bool MarketItemController::CanSellItem(const ItemControllerBase& item) const {
    const ItemData* data = item.GetItemData();
    if (!data || !data->canBeSold || IsMachine(item))
        return false;
    return !item.HasEffect<BubbleEffect>() && !item.HasEffect<DustEffect>() && !item.HasEffect<FrozenEffect>();
}

// nearbyint follows the current rounding mode, by default to even: a sell price of 5 at a
// multiplier of 0.5 is 2.5 and pays 2, while 7 gives 3.5 and pays 4.
int MarketItemController::PriceFor(const ItemData& item) const {
    const float multiplier = MarketData() ? MarketData()->priceMultiplier : 1;
    return static_cast<int>(std::nearbyint(static_cast<float>(item.sellPrice) * multiplier));
}

void MarketItemController::OnItemDropped(ItemControllerBase& item) {
    if (!Effect())
        return;
    // The sale method tests only for an effect and item data, so whether the item may be sold has
    // to be settled here.
    if (CanSellItem(item)) {
        SellItemImmediately(item);
        return;
    }
    PlayRefusal();
}

void MarketItemController::SellItemImmediately(ItemControllerBase& item) {
    MarketEffect* effect = Effect();
    // Fetched up front, because the data is still needed for the preview after TakeIn has dealt
    // with the item.
    const ItemData* data = item.GetItemData();
    if (!effect || !data)
        return;
    const int price = PriceFor(*data);
    Log::Info(lumi::Format("Selling {0} immediately for {1} coins (base: {2}, multiplier: {3})", data->itemName,
                           price, data->sellPrice, MarketData()->priceMultiplier));
    // The item, the stall's sale and the price are one step, saved at once; the coins that fly
    // only show it.
    Transaction::Run("market sale", [&] {
        TakeIn(item);
        // The hold time comes from the stall's item data, not from the config's field of the same
        // name. The price is stored with the sale so that a buy-back can charge the same sum.
        effect->PlaceItemForSale(data->itemId, price, MarketData()->sellCooldown);
        ShowCoinCollectionAnimation(price);
    });
    ShowPreview(data);
    if (priceText) {
        priceText->SetText(lumi::Format("+{0}", price));
        priceText->SetColor(kGreen);
        priceText->GetObject().SetActive(true);
    }
    UpdateVisuals();
    Pulse(1.3f, 0.3f, lumi::Ease::OutBack, 0.2f);
    // The weight climbs to 1 at the middle and falls back to 0: t = 0.25 gives 0.5, t = 0.5 gives
    // 1, t = 1 gives 0.
    ColourPulse({1, 0.84f, 0, 1}, 0.5f, [](float t) { return 1 - std::abs(2 * t - 1); });
    EffectManager::Burst(kSaleBurst, GetObject());
    Log::Info(lumi::Format("Item sold! Market in cooldown for {0}s. Can retrieve item during cooldown.",
                           MarketData()->sellCooldown));
}

void MarketItemController::ShowCoinCollectionAnimation(int coinAmount) {
    // A price of 0 has nothing to fly, and the count of icons below has to be at least 1.
    if (coinAmount <= 0)
        return;
    UITargetRegistry* targets = UITargetRegistry::Instance();
    lumi::Object* counter = targets ? targets->GetTarget("Coin") : nullptr;
    const int icons = std::min(coinAmount, kMaxCoinIcons);
    const lumi::Vec2 at = EffectRewards::ScreenPoint(GetObject());
    EffectRewards::Rewards rewards;
    std::vector<lumi::Vec2> from;
    for (int i = 0; i < icons; ++i) {
        auto coin = std::make_shared<RewardData>();
        coin->type = RewardData::RewardType::Coins;
        // Each icon is worth 1 except the last, which carries what is left, so the sum is the full
        // price: 37 coins make ten icons, nine of 1 and one of 28. For 3 coins the last one is
        // worth 3 - 2 = 1.
        coin->amount = i + 1 < icons ? 1 : coinAmount - (icons - 1);
        coin->description = coin->source = "Market Sale";
        // Null when there is no registry; the reward is passed on all the same.
        coin->targetUI = counter;
        coin->targetOffset = EffectRewards::CircleOffset(i, icons, 30);
        coin->scale = 0.5f;
        rewards.push_back(std::move(coin));
        // Start points are scattered up to 30 units around the stall. One is added per reward, so
        // both lists keep the same length and order.
        from.push_back(at + lumi::Random::InsideUnitCircle() * 30);
    }
    EffectRewards::FlyIn(std::move(rewards), std::move(from), EffectRewards::CanvasOf(GetObject()), nullptr);
}

// ---- Buying back ----

void MarketItemController::OnSecondTap() {
    Log::Info("Market clicked during cooldown");
    const MarketEffect* effect = Effect();
    if (effect && !effect->IsSold())
        RetrieveItemDuringCooldown();
}

// The item, the coins and a free cell are all checked before anything changes, so a buy-back that
// fails leaves the sale and its hold as they were.
void MarketItemController::RetrieveItemDuringCooldown() {
    MarketEffect* effect = Effect();
    if (!effect || !effect->hasItemForSale || effect->IsSold())
        return;
    ItemData* item = ItemDatabase::GetItem(effect->itemIdForSale);
    if (!item) {
        Log::Error("Could not find item " + effect->itemIdForSale + " in database");
        return;
    }
    // The recorded price is used instead of a fresh PriceFor, so the player pays back what the
    // sale paid even if the multiplier has changed since.
    const int price = effect->sellPrice;
    if (PlayerProgress::Coins() < price) {
        Shake({8, 0}, 0.12f, 2);
        ColourPulse({1, 0.5f, 0, 1}, 0.3f, [](float t) { return t; });
        Log::Info(lumi::Format("Not enough coins to retrieve item. Need {0}, have {1}", price,
                               PlayerProgress::Coins()));
        return;
    }
    const std::optional<GridPos> cell = NearestEmptyCell();
    if (!cell) {
        Shake({0, 5}, 0.15f, 2);
        return;
    }
    // The charge, the cleared sale and the returned item belong together, so none of them is saved
    // without the others. The cell was found beforehand, so the item has a place to go.
    Transaction::Run("market buy-back", [&] {
        PlayerProgress::AddCoins(-price);
        effect->RetrieveItemBeforeSale();
        GiveOut(item, *cell);
    });
    ClearPreviews();
    UpdateVisuals();
    const MarketEffectConfig* config = effect->Config();
    // Without a config the pulse uses the same numbers as the config's own defaults. The last
    // argument is half the duration, 0.15 s for 0.3 s.
    const float duration = config ? config->scaleAnimationDuration : 0.3f;
    Pulse(config ? config->retrieveScale : 1.1f, duration, config ? config->scaleEaseType : lumi::Ease::OutBack,
          duration / 2);
    ColourPulse({1, 0.3f, 0.3f, 1}, 0.4f, [](float t) { return 0.6f * t; });
    Log::Info(lumi::Format("Retrieved {0} from market during cooldown. Charged {1} coins.", item->itemName, price));
}

// Called through the effect's sold callback. The coins go only to the log: the price was sent to
// the counter at the sale, and crediting it here would pay it twice.
void MarketItemController::OnCooldownComplete(int coinsEarned) {
    Log::Info("Market cooldown complete. Clearing slot automatically.");
    Log::Info(lumi::Format("Collected {0} coins from market sale", coinsEarned));
    ClearPreviews();
    UpdateVisuals();
    lumi::RectTransform& rect = Rect();
    // The second tween starts when the first completes, so the stall grows for 0.4 s and then
    // shrinks back to its normal size for another 0.4 s.
    lumi::Tweens::Scale(rect, 1.15f, 0.4f).SetEase(lumi::Ease::InOutSine).OnComplete([&rect] {
        lumi::Tweens::Scale(rect, 1.f, 0.4f).SetEase(lumi::Ease::InOutSine);
    });
    // Half a sine wave: no green at the start, a weight of 0.5 in the middle and none again at the
    // end.
    ColourPulse(kGreen, 0.5f, [](float t) { return 0.5f * std::sin(3.14159265f * t); });
}

// ---- Looks ----

void MarketItemController::ApplyVisualSettingsFromConfig() {
    const MarketEffect* effect = Effect();
    const MarketEffectConfig* config = effect ? effect->Config() : nullptr;
    if (!config)
        return;
    // The text size is cut to a whole number, so 24.9 becomes 24.
    StyleCountdown(config->timerTextColor, static_cast<int>(config->timerTextSize), config->timerOverlayColor);
}

void MarketItemController::ClearPreviews() {
    ShowPreview(nullptr);
    if (priceText) {
        priceText->SetText("");
        priceText->GetObject().SetActive(false);
    }
}

// Draws the stall from the effect's state alone, so it can be called at any time and as often as
// needed. The item preview is not touched here; the callers set or clear it.
void MarketItemController::UpdateVisuals() {
    const MarketEffect* effect = Effect();
    if (!effect)
        return;
    const MarketEffectConfig* config = effect->Config();
    SetIdleParticles(!effect->hasItemForSale);
    // A sale whose hold has ended looks empty even while the effect still has the item on record.
    if (!effect->hasItemForSale || effect->IsSold()) {
        SetStatus(kEmptyText, Color::White());
        HideCountdown();
        if (config)
            SetTint(Color::White());
        return;
    }
    const float left = effect->GetRemainingCooldownTime();
    // The threshold itself counts as ending: with 5, exactly 5 seconds left already changes the
    // colours. Without a config the hold never shows as ending.
    const bool ending = config && left <= config->warningThreshold;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when no time is left.
    SetStatus(lumi::Format(kHoldText, static_cast<int>(std::ceil(left))), ending ? kEndingTextColor : kHoldTextColor);
    ShowCountdown(left, effect->GetTimerProgress());
    // Near the end the tint moves three tenths of the way to green, which takes the default red of
    // 1 down to 0.7.
    if (config)
        SetTint(ending ? Color::Lerp(config->processingColor, kGreen, 0.3f) : config->processingColor);
}

void MarketItemController::RefreshVisualsAfterLoad() {
    const MarketEffect* effect = Effect();
    if (!effect)
        return;
    Log::Info(lumi::Format("Refreshing market visuals after load: HasItem={0}", effect->hasItemForSale));
    if (effect->IsSold()) {
        Log::Info("Cooldown was completed while offline, auto-clearing market");
        ClearPreviews();
    } else if (effect->hasItemForSale) {
        // The effect keeps only the item's id, so the preview has to be looked up again. An
        // unknown id gives null, which is also the value that clears the preview.
        ShowPreview(ItemDatabase::GetItem(effect->itemIdForSale));
    }
    UpdateVisuals();
}
