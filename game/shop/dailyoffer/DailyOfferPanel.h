#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumi {
class Button;
class Object;
class ParticleSystem;
class RtlText;
}  // namespace lumi
class ShopPackage;
class ShopWidget;

// The shop window's daily offer, tied to the event "daily_shop_offer". While the event allows
// today's claim the panel shows a button that opens the offer; once opened it shows today's
// package card, picked from the pool once a local day and kept in the settings
// ("DailyOffer_PackageId", "DailyOffer_Date"), with the time left until midnight. Today's offer
// sells once: after its purchase the card reads as bought until the next day
// ("DailyOffer_BoughtDate").
class DailyOfferPanel : public lumi::Component {
public:
    static constexpr const char* PREF_OFFER_ID = "DailyOffer_PackageId";
    static constexpr const char* PREF_OFFER_DATE = "DailyOffer_Date";
    static constexpr const char* PREF_BOUGHT_DATE = "DailyOffer_BoughtDate";
    static constexpr const char* EVENT_ID = "daily_shop_offer";

    std::vector<const ShopPackage*> offerPool;
    lumi::Ref<lumi::Object> claimPanel;
    lumi::Ref<lumi::Button> claimButton;
    lumi::Ref<ShopWidget> offerWidget;
    lumi::Ref<lumi::RtlText> timerText;
    lumi::Ref<lumi::Object> timerPanel;
    lumi::Ref<lumi::ParticleSystem> claimParticle;

    void Refresh();
    void OnClaimClicked();
    const ShopPackage* TodaysOffer() const { return todaysOffer; }
    const ShopPackage* GetOrPickTodaysOffer();

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { timerRunning = false; }
    void AddListeners() override;
    void RemoveListeners() override;
    void Update() override;

private:
    const ShopPackage* FindById(const std::string& id) const;
    void ShowState(bool canClaim);
    void ShowBought();
    void TickTimer();

    const ShopPackage* todaysOffer = nullptr;
    bool timerRunning = false;
    double nextTick = 0;
};
