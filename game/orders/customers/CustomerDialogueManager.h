#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CustomerData;
class CustomerOrderWidget;
class OrdersPanel;
class TooltipManager;
struct Order;
struct OrderPlaceholder;

// Lets customers speak in a bubble beside their picture on the order card. A customer whose
// card is the first of the strip's list greets (and the customer behind may answer a second
// later); a customer whose order starts completing thanks; after the strip has reordered, the
// first customer from the second place on who passes the draw says they lost their place, and
// those before it may complain about waiting, the more likely the longer they wait (30 s to the
// highest chance). Each line is a draw against the customer's chance; a customer speaks at most
// maxDialoguesPerSession times while this manager lives and not twice within
// minTimeBetweenDialogues seconds. Nothing of this is saved. It listens from the moment the
// main window is built, so the first cards of the game, added while the window opens, greet too.
class CustomerDialogueManager : public lumi::Component {
public:
    float globalDialogueChanceMultiplier = 1;
    bool enableDialogues = true;
    lumi::Ref<OrdersPanel> _ordersPanel;  // the first strip in the scene when unset
    lumi::Ref<TooltipManager> _tooltipManager;

    bool CanSpeak(const CustomerData* customer) const;
    bool ShouldSpeak(const CustomerData* customer, float chanceMultiplier) const;
    void ShowCustomerDialogue(const std::string& text, const CustomerData* customer);
    void CheckWaitingTime(const CustomerData* customer);
    void OnOrderCreated(const std::string& customerId);
    CustomerOrderWidget* FindCustomerWidget(const std::string& customerId) const;
    int DialogueCount(const std::string& customerId) const;

    void OnCustomerAdded(const CustomerData* customer, int index);
    void OnOrderCompleted(const std::shared_ptr<Order>& order, const CustomerData* customer);
    void OnQueueReordered(const std::vector<OrderPlaceholder>* list);

protected:
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // A second after a greeting, the customer behind the first may answer.
    void CheckForResponse(int queuePosition);
    void UpdateDialogueCount(const std::string& customerId);

    std::unordered_map<std::string, double> _lastDialogueTime;
    std::unordered_map<std::string, int> _dialogueCountThisSession;
    std::unordered_map<std::string, double> _orderWaitStartTime;
};
