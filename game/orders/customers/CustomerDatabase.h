#pragma once

#include <string>
#include <unordered_map>

class CustomerData;

// The customers who place orders, by the id their orders name: every CustomerData asset, loaded
// once (at start-up, or on the first look-up) and kept for the run. An asset without an id is
// left out with a warning; a later asset with an id already used replaces the earlier one. The
// store keeps asset names and finds the asset at each look-up, so it never outlives the assets.
class CustomerDatabase {
public:
    static void Initialize();
    static bool IsInitialized() { return _isInitialized; }
    // The customer with that id; none, with a warning, for an id no asset carries.
    static const CustomerData* GetCustomer(const std::string& customerId);
    static int Count() { return static_cast<int>(_customers.size()); }

    static void ResetForTests();

private:
    static inline std::unordered_map<std::string, std::string> _customers;  // id -> asset name
    static inline bool _isInitialized = false;
};
