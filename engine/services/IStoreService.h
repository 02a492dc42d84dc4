#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine::services {

// What the game asks of the platform's in-app store: to start, whether it is ready, its products (id,
// price, currency code), a purchase request per product and the notices that answer it. A purchase is
// answered later, never inside the call.
//
// A succeeded purchase stays the store's business until the game confirms its transaction
// (Confirm): a completed transaction the game has not confirmed is delivered again at the next start,
// so a grant that was cut short is never lost. The game must therefore treat a transaction id it has
// already granted as granted (a notice may come more than once).
class IStoreService {
public:
    struct Product {
        std::string id;
        float price = 0.0f;
        std::string currencyCode;
    };
    // What a completed purchase carries: its transaction, the product and when it completed (seconds
    // since 1970, UTC, as the store tells it).
    struct Receipt {
        std::string transactionId;
        std::string productId;
        std::int64_t time = 0;
    };
    enum class Failure : std::int32_t {
        Cancelled,  // the player cancelled
        Declined,   // the payment was declined, or the product is already being bought
        Pending,    // deferred: it completes later, at a later start
        Unknown,    // a product the store does not sell, or any other fault
        NotReady,   // the store has not started
    };

    virtual ~IStoreService() = default;

    // Starts the store; Initialized() turns true on a later frame (or never, when the store cannot start).
    virtual void Start() = 0;
    virtual bool Initialized() const = 0;
    // The products the store sells; empty until it is initialised.
    virtual const std::vector<Product>& Products() const = 0;
    // The product with that id; nullptr when the store does not sell it (or has not started).
    virtual const Product* FindProduct(const std::string& productId) const = 0;
    // Asks to buy one of the product; answered on a later frame by PurchaseSucceeded or PurchaseFailed.
    virtual void Purchase(const std::string& productId) = 0;
    // The game has granted the transaction: it is not delivered again. An id the store does not hold
    // unconfirmed changes nothing.
    virtual void Confirm(const std::string& transactionId) = 0;

    // Raised once when the store becomes initialised, after every ProductFetched.
    virtual Event<>& ProductsRetrieved() = 0;
    virtual Event<const Product&>& ProductFetched() = 0;
    virtual Event<const Product&, const Receipt&>& PurchaseSucceeded() = 0;
    // The product as asked for (an unknown id comes with its id only).
    virtual Event<Failure, const Product&>& PurchaseFailed() = 0;
};

// The failure's name ("Cancelled", ...).
inline const char* FailureName(IStoreService::Failure failure) {
    switch (failure) {
        case IStoreService::Failure::Cancelled:
            return "Cancelled";
        case IStoreService::Failure::Declined:
            return "Declined";
        case IStoreService::Failure::Pending:
            return "Pending";
        case IStoreService::Failure::Unknown:
            return "Unknown";
        case IStoreService::Failure::NotReady:
            return "NotReady";
    }
    return "Unknown";
}

}  // namespace engine::services
