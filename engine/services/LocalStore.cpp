/*
 * Simulates an in-app store from a product list and a file of transactions. Start and Purchase put
 * entries in a queue, and Answer, hooked into the world's update phase, takes the due ones and
 * raises the notices. A purchase that goes through is saved before the game hears of it and stays
 * on file until Confirm, so an interrupted grant can be delivered again by a later start. Settings
 * choose how purchases end and how many frames an answer takes. Products stay hidden until the
 * ready entry has been answered.
 */
#include "engine/services/LocalStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/IWallClock.h"
#include "engine/core/World.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/SaveReadError.h"
#include "engine/save/SaveWriteError.h"

namespace engine::services {

namespace {

// Tells the store, through a shared flag, that the world it hooked into has ended.
struct WorldLife {
    // Shared with the store, which can thus read it after the world and this extension are gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ~WorldLife() { *alive = false; }
};

void Report(const std::string& line) {
    std::cerr << "Store: " << line << std::endl;
}

std::runtime_error ProductsError(const std::filesystem::path& file, const std::string& field,
                                 const std::string& value, const std::string& reason) {
    return std::runtime_error(file.string() + ": " + field + " = " + value + ": " + reason);
}

// LoadTransactions compares against the first two of these words, so a changed spelling must be
// changed there as well. Confirmed entries are filtered out before writing.
const char* StateName(LocalStore::TransactionState state) {
    switch (state) {
        case LocalStore::TransactionState::Completed:
            return "completed";
        case LocalStore::TransactionState::Deferred:
            return "deferred";
        case LocalStore::TransactionState::Confirmed:
            return "confirmed";
    }
    return "completed";
}

}  // namespace

// The products are read before any member is set up, so a faulty products file throws and no store
// comes into being.
LocalStore::LocalStore(const std::filesystem::path& productsFile, std::filesystem::path transactionsFile,
                       const IWallClock* clock)
    : LocalStore(ReadProducts(productsFile), std::move(transactionsFile), clock) {}

// The clock is kept as a plain pointer and must outlive the store; null is allowed and makes every
// time 0. Saved transactions are loaded here but delivered only once the store becomes ready.
LocalStore::LocalStore(std::vector<Product> products, std::filesystem::path transactionsFile,
                       const IWallClock* clock)
    : _products(std::move(products)), _transactionsFile(std::move(transactionsFile)), _clock(clock) {
    LoadTransactions();
}

LocalStore::~LocalStore() {
    Detach();
}

// Strict on purpose of use: the first faulty entry throws with its position, and no partial list
// is returned. Fields other than the three read here are ignored.
std::vector<IStoreService::Product> LocalStore::ReadProducts(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ProductsError(file, "(file)", file.string(), "cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, so it ends in the same
    // kind of message as the other faults.
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw ProductsError(file, "(file)", file.string(), "is not a JSON object");
    }
    const auto list = root.find("products");
    if (list == root.end() || !list->is_array()) {
        throw ProductsError(file, "products", "(missing)", "must be an array");
    }
    std::vector<Product> products;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string at = "products[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            throw ProductsError(file, at, entry.dump(), "must be an object");
        }
        Product product;
        const auto id = entry.find("id");
        // The checks run from left to right: the iterator must be valid before it is read, and the
        // value must be text before get, which throws on another type.
        if (id == entry.end() || !id->is_string() || id->get<std::string>().empty()) {
            throw ProductsError(file, at + ".id", id == entry.end() ? "(missing)" : id->dump(),
                                "must be a non-empty text");
        }
        product.id = id->get<std::string>();
        // Ids must be unique because FindProduct returns the first match, which would hide a later
        // product with the same id.
        if (!seen.insert(product.id).second) {
            throw ProductsError(file, at + ".id", product.id, "repeats an earlier product");
        }
        const auto price = entry.find("price");
        if (price == entry.end() || !price->is_number() || !std::isfinite(price->get<double>()) ||
            price->get<double>() < 0.0) {
            throw ProductsError(file, at + ".price", price == entry.end() ? "(missing)" : price->dump(),
                                "must be a number of 0 or more");
        }
        product.price = price->get<float>();
        const auto code = entry.find("currencyCode");
        if (code == entry.end() || !code->is_string() || code->get<std::string>().empty()) {
            throw ProductsError(file, at + ".currencyCode", code == entry.end() ? "(missing)" : code->dump(),
                                "must be a non-empty text");
        }
        product.currencyCode = code->get<std::string>();
        products.push_back(std::move(product));
    }
    return products;
}

// Compares with the names from OutcomeName, so each spelling exists once. A new outcome must be
// added to this list too, or its word is not recognised. The match is exact, including case.
std::optional<LocalStore::Outcome> LocalStore::ParseOutcome(std::string_view name) {
    for (const Outcome outcome :
         {Outcome::Complete, Outcome::Fail, Outcome::Cancel, Outcome::Defer, Outcome::Twice}) {
        if (name == OutcomeName(outcome)) {
            return outcome;
        }
    }
    return std::nullopt;
}

const char* LocalStore::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Complete:
            return "complete";
        case Outcome::Fail:
            return "fail";
        case Outcome::Cancel:
            return "cancel";
        case Outcome::Defer:
            return "defer";
        case Outcome::Twice:
            return "twice";
    }
    return "complete";
}

// Reads words separated by commas, such as "defer,delay=3". Results are collected first and
// applied after the last word, so an invalid word throws and leaves the settings as they were.
// When a kind of word is repeated the last one wins, and settings not mentioned keep their value.
void LocalStore::ApplyOption(std::string_view option) {
    std::optional<Outcome> outcome;
    std::optional<int> delay;
    bool neverReady = false;
    std::size_t start = 0;
    while (start <= option.size()) {
        // A missing comma gives npos, which min turns into the length. In "fail,delay=3" (12
        // characters) the words start at 0 and 5; the second ends at 12, start becomes 13 and the
        // loop stops.
        const std::size_t comma = std::min(option.find(',', start), option.size());
        const std::string_view word = option.substr(start, comma - start);
        start = comma + 1;
        if (word.empty()) {
            continue;
        }
        constexpr std::string_view kDelay = "delay=";
        if (const auto parsed = ParseOutcome(word)) {
            outcome = parsed;
        } else if (word == "never-ready") {
            neverReady = true;
        } else if (word.substr(0, kDelay.size()) == kDelay) {
            const std::string digits(word.substr(kDelay.size()));
            std::size_t used = 0;
            int frames = 0;
            try {
                // stoi stops at the first character it cannot use and stores how many it read. For
                // "3x" that is 1 of 2 characters, so the length comparison below rejects it; text
                // without a number, or one too large for int, throws and is rejected too.
                frames = std::stoi(digits, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (digits.empty() || used != digits.size() || frames < 1) {
                throw std::invalid_argument("store option '" + std::string(word) +
                                            "': the delay must be a whole number of frames, 1 or more");
            }
            delay = frames;
        } else {
            throw std::invalid_argument(
                "store option '" + std::string(word) +
                "' is none of complete, fail, cancel, defer, twice, never-ready, delay=<frames>");
        }
    }
    if (outcome) {
        _outcome = *outcome;
    }
    if (delay) {
        _frameDelay = *delay;
    }
    if (neverReady) {
        _neverReady = true;
    }
}

// At least 1, because a delay of 0 would make an answer due in the same frame as the question.
void LocalStore::SetFrameDelay(int frames) {
    if (frames < 1) {
        throw std::invalid_argument("LocalStore: the frame delay must be 1 or more, got " +
                                    std::to_string(frames));
    }
    _frameDelay = frames;
}

void LocalStore::Start() {
    if (_started) {
        return;
    }
    _started = true;
    // Nothing is queued in this case, so the store stays uninitialised and purchases are answered
    // with NotReady.
    if (_neverReady) {
        return;
    }
    Pending ready;
    ready.ready = true;
    Queue(std::move(ready));
}

const std::vector<IStoreService::Product>& LocalStore::Products() const {
    return _initialized ? _products : _noProducts;
}

// The pointer refers to an element of _products, so it is valid only while that list is unchanged.
// Null covers both an unknown id and a store that is not ready.
const IStoreService::Product* LocalStore::FindProduct(const std::string& productId) const {
    if (!_initialized) {
        return nullptr;
    }
    const auto found =
        std::find_if(_products.begin(), _products.end(), [&](const Product& p) { return p.id == productId; });
    return found != _products.end() ? &*found : nullptr;
}

// Decides the result now but announces it later: even a refusal goes through the queue, so no
// notice is raised inside this call. The order of the tests matters, since before the store is
// ready FindProduct finds nothing and every product would look unknown.
void LocalStore::Purchase(const std::string& productId) {
    Pending pending;
    pending.productId = productId;
    if (!_initialized) {
        pending.failure = Failure::NotReady;
    } else if (FindProduct(productId) == nullptr) {
        pending.failure = Failure::Unknown;
    } else if (InFlight(productId)) {
        pending.failure = Failure::Declined;
    } else {
        // Outcomes lined up in advance are used first, one per accepted purchase; a refused one
        // does not use any up. Once they run out, the general setting applies.
        if (!_queued.empty()) {
            pending.outcome = _queued.front();
            _queued.pop_front();
        } else {
            pending.outcome = _outcome;
        }
    }
    Queue(std::move(pending));
}

// Only a completed transaction can be confirmed; a deferred, already confirmed or unknown id
// changes nothing. The entry stays in memory as confirmed, and the rewrite leaves it out of the
// file.
void LocalStore::Confirm(const std::string& transactionId) {
    for (Transaction& transaction : _transactions) {
        if (transaction.id == transactionId && transaction.state == TransactionState::Completed) {
            transaction.state = TransactionState::Confirmed;
            WriteTransactions();
            return;
        }
    }
}

// Looks for an accepted purchase that is still waiting. The ready entry and refusals do not count.
// Answer takes entries out before raising notices, so a handler may buy the same product again at
// once.
bool LocalStore::InFlight(const std::string& productId) const {
    return std::any_of(_pending.begin(), _pending.end(),
                       [&](const Pending& p) { return !p.ready && !p.failure && p.productId == productId; });
}

void LocalStore::Queue(Pending pending) {
    World* world = World::TryCurrent();
    if (world == nullptr) {
        throw std::logic_error("LocalStore: the store answers on a later frame; create a World first");
    }
    // Hooks into the world on first use, after a change of world and after the old one has ended.
    // The flag is needed besides the pointer because a new world can reuse an old address. Detach
    // empties the queue, so it must run before the new entry is added.
    if (_world != world || _worldAlive == nullptr || !*_worldAlive) {
        Detach();
        _world = world;
        _worldAlive = world->Extension<WorldLife>().alive;
        _handler = world->AddPhaseHandler(FramePhase::Update, [this] { Answer(); });
    }
    // Fixed at the time of asking: with a delay of 3, a request in frame 10 is due in frame 13,
    // whatever the delay is set to later.
    pending.dueFrame = world->GetClock().frameCount() + _frameDelay;
    _pending.push_back(std::move(pending));
}

void LocalStore::Answer() {
    const int frame = _world->GetClock().frameCount();
    // Take what is due first: a notice's handler may ask again, and that is answered later.
    std::vector<Pending> due;
    // The whole queue is searched because due frames need not rise: a request in frame 10 with
    // delay 5 is due in 15, one in frame 11 with delay 1 already in 12. Entries due together keep
    // the order in which they were asked.
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->dueFrame <= frame) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& pending : due) {
        if (pending.ready) {
            BecomeReady();
        } else {
            AnswerPurchase(pending);
        }
    }
}

// Announces the products first and then settles what earlier runs left behind, so the game knows
// the products before a purchase arrives. The ready flag comes before everything else because
// FindProduct returns null without it, both for handlers and for Deliver.
void LocalStore::BecomeReady() {
    _initialized = true;
    for (const Product& product : _products) {
        _productFetched.Invoke(product);
    }
    _productsRetrieved.Invoke();
    bool completed = false;
    for (Transaction& transaction : _transactions) {
        if (transaction.state == TransactionState::Deferred) {
            // A deferred purchase completes at this later start, and its time is that of
            // completion, not of the request.
            transaction.state = TransactionState::Completed;
            transaction.time = Now();
            completed = true;
        }
    }
    if (completed) {
        // One write covers all changed entries and comes before the deliveries, whose handlers may
        // call Confirm and write the file again.
        WriteTransactions();
    }
    // Copies: a handler may confirm (and so change the list) while it is walked.
    const std::vector<Transaction> unconfirmed = _transactions;
    for (const Transaction& transaction : unconfirmed) {
        if (transaction.state == TransactionState::Completed) {
            Deliver(transaction);
        }
    }
}

// Ends one purchase with its notices. Refusals decided in Purchase come first, then the simulated
// failures, neither of which creates a transaction. The remaining outcomes share the path that
// records and saves.
void LocalStore::AnswerPurchase(const Pending& pending) {
    const Product* known = FindProduct(pending.productId);
    // A copy, so the handlers' argument does not depend on the list. An unknown id gets a product
    // with price 0 and no currency code.
    const Product product = known != nullptr ? *known : Product{pending.productId, 0.0f, {}};
    if (pending.failure) {
        _purchaseFailed.Invoke(*pending.failure, product);
        return;
    }
    switch (pending.outcome) {
        case Outcome::Fail:
            _purchaseFailed.Invoke(Failure::Declined, product);
            return;
        case Outcome::Cancel:
            _purchaseFailed.Invoke(Failure::Cancelled, product);
            return;
        case Outcome::Complete:
        case Outcome::Twice:
        case Outcome::Defer:
            break;
    }
    Transaction transaction;
    // Gives "local-1", "local-2" and so on. The counter is saved with the list, so a later run
    // continues after the last saved number. A purchase whose write fails still uses up its
    // number, which leaves a gap.
    transaction.id = "local-" + std::to_string(_nextId++);
    transaction.productId = product.id;
    transaction.time = Now();
    transaction.state =
        pending.outcome == Outcome::Defer ? TransactionState::Deferred : TransactionState::Completed;
    // Recorded and written before any success notice; if the game stops while granting, the entry
    // is on file for the next start.
    _transactions.push_back(transaction);
    if (!WriteTransactions()) {
        // The store could not keep it: as on a phone, the purchase did not happen.
        _transactions.pop_back();
        _purchaseFailed.Invoke(Failure::Unknown, product);
        return;
    }
    // The entry stays on file as deferred, and BecomeReady completes it when a later run starts
    // the store. For now the game hears Pending.
    if (pending.outcome == Outcome::Defer) {
        _purchaseFailed.Invoke(Failure::Pending, product);
        return;
    }
    Deliver(transaction);
    // Repeats the notice with the same transaction id, even if the first handler has confirmed it,
    // because the local copy is used. This exercises the rule that a known id is not granted
    // again.
    if (pending.outcome == Outcome::Twice) {
        Deliver(transaction);
    }
}

// Raises the notice without changing the state; the transaction stays completed until the game
// calls Confirm.
void LocalStore::Deliver(const Transaction& transaction) {
    const Product* known = FindProduct(transaction.productId);
    // A product dropped from the file since still reaches the game, which decides what it is.
    const Product product = known != nullptr ? *known : Product{transaction.productId, 0.0f, {}};
    _purchaseSucceeded.Invoke(product, Receipt{transaction.id, transaction.productId, transaction.time});
}

// Whole seconds since 1970 from the given clock, or 0 without one.
std::int64_t LocalStore::Now() const {
    if (_clock == nullptr) {
        return 0;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(_clock->UtcNow().time_since_epoch()).count();
}

// Takes over the saved list completely or not at all. A file that fails any check is renamed and
// the store starts with no transactions, so the next write does not replace it if the rename
// worked.
void LocalStore::LoadTransactions() {
    // An empty path means transactions are kept in memory only; WriteTransactions follows the same
    // rule.
    if (_transactionsFile.empty()) {
        return;
    }
    std::optional<std::string> text;
    try {
        text = save::AtomicFile::Read(_transactionsFile);
    } catch (const save::SaveReadError&) {
        text = std::string();  // unreadable: kept aside below
    }
    if (!text) {
        return;
    }
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    // The order guards the later tests: value throws on anything but an object, and indexing a
    // constant object needs a key that exists.
    bool readable = !root.is_discarded() && root.is_object() && root.contains("transactions") &&
                    root["transactions"].is_array() &&
                    root.value("nextId", nlohmann::json()).is_number_integer();
    // Filled separately, so that a fault in a later entry leaves _transactions untouched.
    std::vector<Transaction> loaded;
    if (readable) {
        for (const nlohmann::json& entry : root["transactions"]) {
            if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string() ||
                !entry.value("productId", nlohmann::json()).is_string() ||
                !entry.value("time", nlohmann::json()).is_number_integer() ||
                !entry.value("state", nlohmann::json()).is_string()) {
                readable = false;
                break;
            }
            Transaction transaction;
            transaction.id = entry["id"].get<std::string>();
            transaction.productId = entry["productId"].get<std::string>();
            transaction.time = entry["time"].get<std::int64_t>();
            const std::string state = entry["state"].get<std::string>();
            if (state == "completed") {
                transaction.state = TransactionState::Completed;
            } else if (state == "deferred") {
                transaction.state = TransactionState::Deferred;
            } else {
                // Any other word counts as a fault of the file, "confirmed" included, since
                // confirmed entries are not written.
                readable = false;
                break;
            }
            loaded.push_back(std::move(transaction));
        }
    }
    if (readable) {
        _transactions = std::move(loaded);
        // Numbers below 1 are raised to 1, so a stored -5 starts the ids at "local-1".
        _nextId = std::max<std::int64_t>(1, root["nextId"].get<std::int64_t>());
        return;
    }
    std::filesystem::path aside = _transactionsFile.string() + ".bak";
    // Tries .bak, .bak.1, .bak.2 and so on until a name is free, so copies kept earlier are not
    // overwritten.
    for (int index = 1; std::filesystem::exists(aside); ++index) {
        aside = _transactionsFile.string() + ".bak." + std::to_string(index);
    }
    std::error_code error;
    std::filesystem::rename(_transactionsFile, aside, error);
    Report("the transactions file '" + _transactionsFile.string() + "' cannot be read; " +
           (error ? "it could not be kept aside (" + error.message() + ")"
                  : "kept it aside as '" + aside.string() + "'") +
           " and started with none");
}

// Rewrites the whole file from the list in memory. False means the write failed and was reported;
// AnswerPurchase then takes the new entry back. Without a path there is nothing to write, which
// counts as success.
bool LocalStore::WriteTransactions() {
    if (_transactionsFile.empty()) {
        return true;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Transaction& transaction : _transactions) {
        if (transaction.state != TransactionState::Confirmed) {
            list.push_back({{"id", transaction.id},
                            {"productId", transaction.productId},
                            {"time", transaction.time},
                            {"state", StateName(transaction.state)}});
        }
    }
    const nlohmann::json root = {{"nextId", _nextId}, {"transactions", std::move(list)}};
    try {
        // By default dump throws a JSON error on text that is not valid UTF-8, which the catch
        // below does not handle. With replace, the bad bytes become replacement characters and the
        // file is still written.
        save::AtomicFile::Write(_transactionsFile,
                                root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const save::SaveWriteError& error) {
        Report(std::string("cannot write the transactions file: ") + error.what());
        return false;
    }
    return true;
}

// Removes the handler only from a world that is still alive. Requests still waiting are dropped
// without a notice, while recorded transactions stay.
void LocalStore::Detach() {
    if (_world != nullptr && _worldAlive != nullptr && *_worldAlive) {
        _world->RemovePhaseHandler(FramePhase::Update, _handler);
    }
    _world = nullptr;
    _worldAlive.reset();
    _handler = 0;
    _pending.clear();
}

}  // namespace engine::services
