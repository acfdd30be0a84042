/*
 * Switches the daily offer between its claim button and the package card with its countdown.
 * Refresh settles today's package first and then asks the event manager which of the two to show;
 * a click on the claim button moves from the first to the second. The settings hold the pick and
 * the purchase as date texts, so both lapse when the local date changes. Purchases arrive through
 * the shop manager's event, matched by package id.
 */
#include "game/shop/dailyoffer/DailyOfferPanel.h"

#include "engine/clock/Clock.h"
#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/data/Settings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/PlaySfx.h"
#include "game/board/time/TimeManager.h"
#include "game/events/managers/EventManager.h"
#include "game/shop/core/ShopDates.h"
#include "game/shop/core/ShopPackage.h"
#include "game/shop/manager/ShopManager.h"
#include "game/shop/window/ShopWidget.h"

using lumi::Log;
using lumi::Settings;
using Lumivale::Events::EventManager;

void DailyOfferPanel::AddListeners() {
    if (ShopManager* shop = ShopManager::Instance())
        shop->OnPurchaseComplete.Add(this, [this](const PurchaseResult& result) {
            // Matching is by id alone, so buying the same package from another card also marks
            // today's offer as bought. The offer is null until a Refresh has resolved it.
            if (result.success && todaysOffer && result.productId == todaysOffer->packageId) {
                Settings::SetString(PREF_BOUGHT_DATE, ShopTodayText());
                Settings::Save();
                ShowBought();
            }
        });
}

void DailyOfferPanel::RemoveListeners() {
    if (ShopManager* shop = ShopManager::Instance())
        shop->OnPurchaseComplete.Remove(this);
}

void DailyOfferPanel::Refresh() {
    if (offerPool.empty()) {
        Log::Warning("[DailyOfferPanel] Offer pool is empty!");
        GetObject().SetActive(false);
        return;
    }
    todaysOffer = GetOrPickTodaysOffer();
    if (!todaysOffer) {
        Log::Warning("[DailyOfferPanel] Could not resolve today's package.");
        GetObject().SetActive(false);
        return;
    }
    if (claimButton) {
        // Refresh runs on every enable. Without clearing first, each one would add another
        // listener and a single click would claim several times.
        claimButton->OnClick().RemoveAllListeners();
        claimButton->OnClick().AddListener([this] { OnClaimClicked(); });
    }
    EventManager* events = EventManager::Instance();
    // With no event manager the claim counts as not available, and the offer card is shown
    // directly.
    ShowState(events && events->CanClaimReward(EVENT_ID));
}

const ShopPackage* DailyOfferPanel::GetOrPickTodaysOffer() {
    const std::string today = ShopTodayText();
    const std::string storedId = Settings::GetString(PREF_OFFER_ID);
    // The stored pick holds only if its date is today and its id still resolves; otherwise a new
    // one is drawn and overwrites it.
    if (Settings::GetString(PREF_OFFER_DATE) == today && !storedId.empty())
        if (const ShopPackage* stored = FindById(storedId))
            return stored;
    const ShopPackage* picked = offerPool[static_cast<size_t>(lumi::Random::Range(0, static_cast<int>(offerPool.size())))];
    Settings::SetString(PREF_OFFER_ID, picked->packageId);
    Settings::SetString(PREF_OFFER_DATE, today);
    Settings::Save();
    ShopManager* shop = ShopManager::Instance();
    if (const ShopPackage* known = shop ? shop->GetAvailableProduct(picked->packageId) : nullptr)
        return known;
    Log::Info("[DailyOfferPanel] Picked offer: " + picked->packageId + " for " + today);
    return picked;
}

// The shop's own record comes first. The pool is the fallback for when there is no shop manager,
// it is not initialized yet, or it does not list the id.
const ShopPackage* DailyOfferPanel::FindById(const std::string& id) const {
    if (ShopManager* shop = ShopManager::Instance())
        if (const ShopPackage* known = shop->GetAvailableProduct(id))
            return known;
    for (const ShopPackage* package : offerPool)
        if (package && package->packageId == id)
            return package;
    return nullptr;
}

// Showing the offer reads `todaysOffer`, so it must be resolved before this is called with false.
void DailyOfferPanel::ShowState(bool canClaim) {
    if (claimButton)
        claimButton->GetObject().SetActive(canClaim);
    if (claimPanel)
        claimPanel->SetActive(canClaim);
    for (lumi::Object* offerPart : {offerWidget ? &offerWidget->GetObject() : nullptr,
                                    timerText ? &timerText->GetObject() : nullptr, timerPanel.Get()})
        if (offerPart)
            offerPart->SetActive(!canClaim);
    timerRunning = !canClaim;
    if (canClaim)
        return;
    if (offerWidget) {
        offerWidget->Initialize(*todaysOffer);
        // The bought look goes on after the card is filled. The other branch enables the button
        // again, which a purchase on an earlier day may have left disabled.
        if (Settings::GetString(PREF_BOUGHT_DATE) == ShopTodayText())
            ShowBought();
        else if (offerWidget->purchaseButton)
            offerWidget->purchaseButton->SetInteractable(true);
    }
    TickTimer();
}

void DailyOfferPanel::ShowBought() {
    if (!offerWidget)
        return;
    if (offerWidget->purchaseButton)
        offerWidget->purchaseButton->SetInteractable(false);
    if (offerWidget->packagePrice)
        offerWidget->packagePrice->SetText("خریداری شد");
}

void DailyOfferPanel::Update() {
    if (timerRunning && lumi::Time::GameTime() >= nextTick)
        TickTimer();
}

void DailyOfferPanel::TickTimer() {
    // Sets the next update one second ahead. The time left is read from the clock on each tick, so
    // late ticks add no drift.
    nextTick = lumi::Time::GameTime() + 1;
    TimeManager* time = TimeManager::Instance();
    const lumi::LocalDateTime now = time ? time->GetCurrentTime() : lumi::Clock::LocalNow();
    // Whole seconds until the next local midnight. At 21:30:00 that is 9000, which gives 30
    // minutes and 2 hours and so the text "30:02".
    const int64_t left = (now.Date().AddDays(1) - now).Ticks() / lumi::TimeSpan::TicksPerSecond;
    if (timerText)
        timerText->SetText(lumi::Format("{0:D2}:{1:D2} فرصت خرید", left / 60 % 60, left / 3600));
}

void DailyOfferPanel::OnClaimClicked() {
    PlaySfx(AudioID::ButtonClick);
    if (EventManager* events = EventManager::Instance())
        events->ClaimReward(EVENT_ID);
    if (claimParticle)
        claimParticle->Play();
    // Opens the offer without asking the event again, whatever became of the claim.
    ShowState(false);
}
