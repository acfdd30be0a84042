/*
 * Lets customers comment on what happens in the orders strip. Signals for an added card, a
 * completed order and a reordered queue each pick a kind of line, which must pass CanSpeak (pause
 * and session limit) and a random draw in ShouldSpeak. ShowCustomerDialogue then places the text
 * at the customer's card and records it, and that record is what holds back the next line. All
 * counts and times are kept per customer id, so several cards of one customer share them.
 */
#include "game/orders/customers/CustomerDialogueManager.h"

#include <algorithm>

#include "engine/clock/Random.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/signal/Signal.h"
#include "game/orders/Order.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/cards/CustomerOrderWidget.h"
#include "game/orders/cards/OrderCardSignals.h"
#include "game/orders/cards/OrderPlaceholder.h"
#include "game/orders/cards/OrdersPanel.h"
#include "game/orders/customers/CustomerData.h"
#include "game/orders/customers/CustomerDatabase.h"
#include "game/screens/tooltips/TooltipManager.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"

using lumi::Signals;

namespace {

// Greetings come more readily than other lines.
constexpr float kGreetingChance = 1.5f;
// A waiting complaint is first a rare draw, then one that grows with the wait.
constexpr float kWaitingDrawChance = 0.1f;
constexpr float kWaitingBaseChance = 0.05f;
constexpr float kWaitingGrowth = 0.3f;
constexpr float kResponseDelay = 1;

double Now() {
    return lumi::Time::GameTime();
}

}  // namespace

void CustomerDialogueManager::Awake() {
    _tooltipManager = TooltipManager::Instance();
}

void CustomerDialogueManager::AddListeners() {
    // The scene is searched only when no strip is set yet. If none is found, no card can be
    // located and nobody speaks.
    if (!_ordersPanel)
        if (const std::vector<OrdersPanel*> strips = GetScene().FindAll<OrdersPanel>(true); !strips.empty())
            _ordersPanel = strips.front();
    Signals::Get<CustomerAddedSignal>().AddListener(
        this, [this](const CustomerData* customer, int index) { OnCustomerAdded(customer, index); });
    Signals::Get<OrderWidgetCompletedSignal>().AddListener(
        this, [this](const std::shared_ptr<Order>& order, const CustomerData* customer) {
            OnOrderCompleted(order, customer);
        });
    Signals::Get<QueueReorderedSignal>().AddListener(
        this, [this](const std::vector<OrderPlaceholder>* list) { OnQueueReordered(list); });
}

void CustomerDialogueManager::RemoveListeners() {
    Signals::Get<CustomerAddedSignal>().RemoveListener(this);
    Signals::Get<OrderWidgetCompletedSignal>().RemoveListener(this);
    Signals::Get<QueueReorderedSignal>().RemoveListener(this);
}

// ---- Rationing

bool CustomerDialogueManager::CanSpeak(const CustomerData* customer) const {
    if (!customer)
        return false;
    const std::string& id = customer->customerId;
    // With a pause of 8 s, a customer who spoke at 100 is refused at 107 and allowed again from
    // 108. One who has not spoken yet has no entry and passes.
    if (auto last = _lastDialogueTime.find(id);
        last != _lastDialogueTime.end() && Now() - last->second < customer->minTimeBetweenDialogues)
        return false;
    auto count = _dialogueCountThisSession.find(id);
    return count == _dialogueCountThisSession.end() || count->second < customer->maxDialoguesPerSession;
}

// With dialogueChance 0.4 and a global multiplier of 1, an ordinary line passes at 0.4, a greeting
// at 0.4 × 1.5 = 0.6 and the first waiting draw at 0.4 × 0.1 = 0.04. No random number is drawn for
// a customer who may not speak.
bool CustomerDialogueManager::ShouldSpeak(const CustomerData* customer, float chanceMultiplier) const {
    return CanSpeak(customer) && lumi::Random::Value() <= customer->dialogueChance *
                                                              globalDialogueChanceMultiplier *
                                                              chanceMultiplier;
}

int CustomerDialogueManager::DialogueCount(const std::string& customerId) const {
    auto count = _dialogueCountThisSession.find(customerId);
    return count == _dialogueCountThisSession.end() ? 0 : count->second;
}

void CustomerDialogueManager::UpdateDialogueCount(const std::string& customerId) {
    _lastDialogueTime[customerId] = Now();
    // A missing entry starts at zero, so the first line makes it 1.
    ++_dialogueCountThisSession[customerId];
}

// ---- Speaking

CustomerOrderWidget* CustomerDialogueManager::FindCustomerWidget(const std::string& customerId) const {
    return _ordersPanel ? _ordersPanel->FindWidgetByCustomerId(customerId) : nullptr;
}

void CustomerDialogueManager::ShowCustomerDialogue(const std::string& text, const CustomerData* customer) {
    CustomerOrderWidget* card = customer ? FindCustomerWidget(customer->customerId) : nullptr;
    // Leaving here records nothing, so a line that could not be shown uses up neither the pause
    // nor the session limit.
    if (text.empty() || !card)
        return;
    // The signal used without a tooltip manager carries neither the customer's id nor the
    // duration. The line counts as spoken either way.
    if (_tooltipManager)
        _tooltipManager->ShowCustomerDialogue(text, card->CustomerTransform(), customer->customerSprite,
                                              customer->customerId, customer->dialogueDuration);
    else
        Signals::Get<ShowTooltipSignal>().Dispatch(text, card->CustomerTransform(), customer->customerSprite);
    UpdateDialogueCount(customer->customerId);
}

void CustomerDialogueManager::OnOrderCreated(const std::string& customerId) {
    // An existing start time is kept: with orders placed at 10 and at 40, the wait still runs from
    // 10.
    _orderWaitStartTime.try_emplace(customerId, Now());
}

void CustomerDialogueManager::OnCustomerAdded(const CustomerData* customer, int index) {
    if (!enableDialogues || !CanSpeak(customer))
        return;
    OnOrderCreated(customer->customerId);
    // Only a card added at the head of the list brings a greeting, so cards that join a waiting
    // queue arrive silently.
    if (index == 0 && customer->HasGreetings() && ShouldSpeak(customer, kGreetingChance)) {
        ShowCustomerDialogue(customer->greetings.GetRandomDialogue(), customer);
        lumi::Ref<CustomerDialogueManager> self(this);
        // The answer comes a second later and reads the queue at that moment, as orders may have
        // come or gone since the greeting. The manager may have gone too, hence the Ref.
        lumi::DelayedCalls::After(
            kResponseDelay,
            [self] {
                if (self)
                    self->CheckForResponse(0);
            },
            &GetObject());
    }
}

void CustomerDialogueManager::CheckForResponse(int queuePosition) {
    if (!_ordersPanel || queuePosition != 0)
        return;
    const std::vector<std::shared_ptr<Order>> queue = _ordersPanel->GetCurrentOrdersInQueue();
    // The answer comes from the second order in the list, so at least two are needed.
    if (queue.size() <= 1)
        return;
    const CustomerData* next = CustomerDatabase::GetCustomer(queue[1]->customerId);
    if (next && CanSpeak(next) && next->HasResponses() && ShouldSpeak(next, 1))
        ShowCustomerDialogue(next->responses.GetRandomDialogue(), next);
}

void CustomerDialogueManager::OnOrderCompleted(const std::shared_ptr<Order>& /*order*/,
                                               const CustomerData* customer) {
    if (!enableDialogues || !CanSpeak(customer))
        return;
    if (customer->HasOrderCompleted() && ShouldSpeak(customer, 1))
        ShowCustomerDialogue(customer->orderCompleted.GetRandomDialogue(), customer);
    // The wait ends whether or not a line was drawn, so the customer's next order starts a new
    // one.
    _orderWaitStartTime.erase(customer->customerId);
}

void CustomerDialogueManager::OnQueueReordered(const std::vector<OrderPlaceholder>* list) {
    if (!enableDialogues || !list)
        return;
    for (size_t index = 0; index < list->size(); ++index) {
        const OrderPlaceholder& entry = (*list)[index];
        if (!entry.order)
            continue;
        const CustomerData* customer = CustomerDatabase::GetCustomer(entry.order->customerId);
        // CanSpeak also turns down a null customer, which is why the code below uses the pointer
        // without a test.
        if (!CanSpeak(customer))
            continue;
        if (index != 0 && customer->HasLostFirstPlace() && ShouldSpeak(customer, 1)) {
            ShowCustomerDialogue(customer->lostFirstPlace.GetRandomDialogue(), customer);
            // One such line ends the pass, so a reordering brings at most one of them, and
            // customers further down are not checked for waiting either.
            return;
        }
        CheckWaitingTime(customer);
    }
}

void CustomerDialogueManager::CheckWaitingTime(const CustomerData* customer) {
    // This rare draw comes before the one that depends on the wait, and a complaint needs both to
    // succeed.
    if (!customer || !customer->HasWaitingTooLong() || !ShouldSpeak(customer, kWaitingDrawChance))
        return;
    auto started = _orderWaitStartTime.find(customer->customerId);
    if (started == _orderWaitStartTime.end())
        return;
    const double ratio = (Now() - started->second) / customer->waitingComplaintThreshold;
    // With a threshold of 30 s, a wait of 15 s gives a ratio of 0.5 and a chance of 0.05 + 0.3 ×
    // 0.5 = 0.2. From 30 s on the ratio is capped at 1 and the chance stays at 0.35.
    const double chance =
        ratio < 0 ? kWaitingBaseChance : kWaitingBaseChance + kWaitingGrowth * std::min(ratio, 1.0);
    if (lumi::Random::Value() <= chance)
        ShowCustomerDialogue(customer->waitingTooLong.GetRandomDialogue(), customer);
}
