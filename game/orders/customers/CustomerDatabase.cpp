/*
 * Builds an index from customer id to asset name on first use and resolves each look-up through
 * DataAssets.
 */
#include "game/orders/customers/CustomerDatabase.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/assets/DataAssets.h"
#include "game/orders/customers/CustomerData.h"

void CustomerDatabase::Initialize() {
    // Repeated calls cost nothing; the index is built again only after ResetForTests.
    if (_isInitialized)
        return;
    _customers.clear();
    DataAssets::EnsureLoaded();
    for (const CustomerData* customer : DataAssets::All<CustomerData>()) {
        if (customer->customerId.empty()) {
            lumi::Log::Warning("CustomerData " + customer->AssetName() + " has no customerId assigned!");
            continue;
        }
        _customers[customer->customerId] = customer->AssetName();
    }
    // Set even when no customer was found, so an empty index is not rebuilt at every look-up.
    _isInitialized = true;
    lumi::Log::Info(lumi::Format("CustomerDatabase initialized with {0} customers", _customers.size()));
}

const CustomerData* CustomerDatabase::GetCustomer(const std::string& customerId) {
    if (!_isInitialized)
        Initialize();
    auto found = _customers.find(customerId);
    const CustomerData* customer =
        found == _customers.end() ? nullptr : DataAssets::Find<CustomerData>(found->second);
    // An unknown id and an indexed asset that DataAssets no longer finds end alike, so callers
    // must expect null.
    if (!customer)
        lumi::Log::Warning("Customer with ID '" + customerId + "' not found!");
    return customer;
}

void CustomerDatabase::ResetForTests() {
    _customers.clear();
    _isInitialized = false;
}
