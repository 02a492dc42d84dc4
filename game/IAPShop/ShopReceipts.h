#pragma once

#include <string>
#include <vector>

#include "engine/di/Args.h"

namespace engine::save {
class SaveStore;
}

namespace Velto::IAPShop {

// The store transactions already granted, under the save key "ShopReceipts" (an array of transaction ids),
// so that a transaction is granted once whatever repeats its notice. A record that cannot be read is kept
// aside (SaveStore::KeepAside), reported on standard error, and reads empty.
class ShopReceipts {
public:
    static constexpr const char* kKey = "ShopReceipts";

    using Inject = engine::di::Args<engine::save::SaveStore*>;

    // Throws ArgumentNullException("saveStore").
    explicit ShopReceipts(engine::save::SaveStore* saveStore);

    bool Has(const std::string& transactionId) const;
    // Records the id and saves the list (inside the caller's save batch, when one is open). Throws the
    // store's SaveWriteError when it cannot be written; the list then stays as it was.
    void Add(const std::string& transactionId);

    // Drops the id from memory only: for a save batch that was put back after Add (the file never held it).
    void Forget(const std::string& transactionId);

    const std::vector<std::string>& Ids() const { return _ids; }
    // Why the saved record was not read; empty when it was (or there was none).
    const std::string& LoadError() const { return _loadError; }

private:
    engine::save::SaveStore* _saveStore;
    std::vector<std::string> _ids;
    std::string _loadError;
};

}  // namespace Velto::IAPShop
