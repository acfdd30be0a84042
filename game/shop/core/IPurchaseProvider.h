#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shop/core/PurchaseResult.h"

class ShopPackage;

// A store that packages are bought through. Completions may come inside the call (the local
// provider) or later (a real store); each completion runs once.
class IPurchaseProvider {
public:
    virtual ~IPurchaseProvider() = default;

    // Starts the provider; onComplete reports whether it is ready.
    virtual void Initialize(std::function<void(bool)> onComplete) = 0;
    // A new list of the packages that can be bought now.
    virtual std::vector<const ShopPackage*> GetAvailableProducts() = 0;
    virtual void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onComplete) = 0;
    virtual void RestorePurchases(std::function<void(bool)> onComplete) = 0;
    virtual void Cleanup() = 0;
    virtual bool IsInitialized() const = 0;
};
