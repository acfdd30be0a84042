/*
 * Carries a purchase's outcome from the provider to the shop manager and on to its listeners. The
 * package pointer is not owned, and a failure has none.
 */
#pragma once

#include <string>
#include <utility>

class ShopPackage;

// The outcome of one purchase, made by its two factories.
struct PurchaseResult {
    bool success = false;
    std::string productId;
    std::string transactionId;
    std::string errorMessage;
    const ShopPackage* package = nullptr;

    static PurchaseResult Success(std::string productId, std::string transactionId, const ShopPackage* package) {
        // The values fill the fields by position, so reordering the fields means changing both
        // factories.
        return {true, std::move(productId), std::move(transactionId), {}, package};
    }
    static PurchaseResult Failure(std::string productId, std::string errorMessage) {
        return {false, std::move(productId), {}, std::move(errorMessage), nullptr};
    }
};
