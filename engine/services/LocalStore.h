#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/IStoreService.h"

namespace engine {
class IWallClock;
class World;
}  // namespace engine

namespace engine::services {

// The in-app store on the desktop. Its products come from a JSON file ({"products": [{"id", "price",
// "currencyCode"}, ...]}); its transactions (the store's side: what was bought and not yet confirmed) live in
// a file of their own, so a purchase the game has not confirmed comes again at the next start, as on a
// phone. Receipts are plain (no signature); nothing secret is kept.
//
// Every answer comes FrameDelay() frames after its question (at least one), in the Update phase of the
// current world: Start's readiness, each purchase's notice. The outcome of a purchase is the next queued
// one (QueueOutcome), else the default (SetOutcome):
// - Complete: a new transaction, recorded, then PurchaseSucceeded;
// - Twice: the same, with PurchaseSucceeded raised twice for the one transaction (a store that repeats);
// - Fail: PurchaseFailed(Declined); Cancel: PurchaseFailed(Cancelled);
// - Defer: PurchaseFailed(Pending); the transaction is recorded as deferred and completes at the next start.
// A product already being bought is declined; an unknown product fails with Unknown; before the store is
// initialised a purchase fails with NotReady. With NeverReady set, Start never makes the store ready.
//
// At readiness: ProductFetched for every product in file order, ProductsRetrieved, then every deferred
// transaction completes, then every completed unconfirmed one is delivered (PurchaseSucceeded) in order.
// Start and Purchase need a current world (std::logic_error otherwise); answers due when it ends are dropped.
class LocalStore final : public IStoreService {
public:
    enum class Outcome : std::int32_t { Complete, Fail, Cancel, Defer, Twice };
    enum class TransactionState : std::int32_t { Completed, Deferred, Confirmed };

    struct Transaction {
        std::string id;
        std::string productId;
        std::int64_t time = 0;
        TransactionState state = TransactionState::Completed;
    };

    // Products read from productsFile (ReadProducts). transactionsFile: where the store keeps its
    // transactions; an empty path keeps them in memory only. A transactions file that cannot be read is moved
    // aside (<file>.bak) and the store starts with none, reported on standard error. clock: the receipts'
    // time (0 without one).
    LocalStore(const std::filesystem::path& productsFile, std::filesystem::path transactionsFile,
               const IWallClock* clock = nullptr);
    LocalStore(std::vector<Product> products, std::filesystem::path transactionsFile,
               const IWallClock* clock = nullptr);
    ~LocalStore() override;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // The products of a file. Throws std::runtime_error naming the file, the field and the value for a file
    // that cannot be read, an empty or repeated id, a negative or non-finite price, or an empty currency
    // code.
    static std::vector<Product> ReadProducts(const std::filesystem::path& file);
    static std::optional<Outcome> ParseOutcome(std::string_view name);
    static const char* OutcomeName(Outcome outcome);

    // One setting of the game's --store option, or several joined by commas: an outcome's name ("complete",
    // "fail", "cancel", "defer", "twice"), "never-ready", or "delay=<frames>". Throws std::invalid_argument
    // naming a word it does not know (nothing changes then).
    void ApplyOption(std::string_view option);

    void SetOutcome(Outcome outcome) { _outcome = outcome; }
    Outcome DefaultOutcome() const { return _outcome; }
    // The outcome of the next purchase (then the one after, ...); the default once these are used.
    void QueueOutcome(Outcome outcome) { _queued.push_back(outcome); }
    void SetNeverReady(bool neverReady) { _neverReady = neverReady; }
    // Throws std::invalid_argument below 1.
    void SetFrameDelay(int frames);
    int FrameDelay() const { return _frameDelay; }

    void Start() override;
    bool Initialized() const override { return _initialized; }
    const std::vector<Product>& Products() const override;
    const Product* FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;

    Event<>& ProductsRetrieved() override { return _productsRetrieved; }
    Event<const Product&>& ProductFetched() override { return _productFetched; }
    Event<const Product&, const Receipt&>& PurchaseSucceeded() override { return _purchaseSucceeded; }
    Event<Failure, const Product&>& PurchaseFailed() override { return _purchaseFailed; }

    // Every transaction this run knows, in order (confirmed ones of this run too).
    const std::vector<Transaction>& Transactions() const { return _transactions; }
    // Purchases asked for and not answered yet.
    std::size_t PendingCount() const { return _pending.size(); }
    bool Started() const { return _started; }

private:
    struct Pending {
        bool ready = false;  // Start's answer rather than a purchase
        std::string productId;
        Outcome outcome = Outcome::Complete;
        std::optional<Failure> failure;  // decided when asked
        int dueFrame = 0;
    };

    void Queue(Pending pending);
    void Answer();
    void BecomeReady();
    void AnswerPurchase(const Pending& pending);
    void Deliver(const Transaction& transaction);
    bool InFlight(const std::string& productId) const;
    std::int64_t Now() const;
    void LoadTransactions();
    // Writes the unconfirmed transactions; false (reported) when the file cannot be written.
    bool WriteTransactions();
    void Detach();

    std::vector<Product> _products;
    std::vector<Product> _noProducts;
    std::filesystem::path _transactionsFile;
    const IWallClock* _clock = nullptr;
    std::vector<Transaction> _transactions;
    std::int64_t _nextId = 1;

    Outcome _outcome = Outcome::Complete;
    std::deque<Outcome> _queued;
    bool _neverReady = false;
    int _frameDelay = 1;
    bool _started = false;
    bool _initialized = false;

    std::deque<Pending> _pending;
    World* _world = nullptr;
    EventHandlerId _handler = 0;
    std::shared_ptr<bool> _worldAlive;

    Event<> _productsRetrieved;
    Event<const Product&> _productFetched;
    Event<const Product&, const Receipt&> _purchaseSucceeded;
    Event<Failure, const Product&> _purchaseFailed;
};

}  // namespace engine::services
