/*
 * Keeps the ids of granted transactions in memory and writes the whole list under one save key at
 * each new grant. The list is read once, in the constructor, and Has answers from memory alone.
 */
#include "game/IAPShop/ShopReceipts.h"

#include <algorithm>
#include <iostream>

#include "engine/di/ArgumentNullException.h"
#include "engine/save/SaveReadError.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SaveWriteError.h"

namespace Velto::IAPShop {

ShopReceipts::ShopReceipts(engine::save::SaveStore* saveStore) : _saveStore(saveStore) {
    if (_saveStore == nullptr) {
        throw engine::di::ArgumentNullException("saveStore");
    }
    if (!_saveStore->HasKey(kKey)) {
        return;
    }
    try {
        _ids = _saveStore->Load<std::vector<std::string>>(kKey);
    } catch (const engine::save::SaveReadError& error) {
        // An unreadable record does not stop construction; LoadError then holds the reason, while
        // a missing key leaves it empty.
        _loadError = error.what();
        std::cerr << "Shop: the granted purchases (\"" << kKey
                  << "\") cannot be read; starting with none: " << _loadError << std::endl;
        try {
            _saveStore->KeepAside(kKey);
        } catch (const engine::save::SaveWriteError&) {
            // Reported by the store; the record stays in the file until the next grant replaces it.
        }
    }
}

bool ShopReceipts::Has(const std::string& transactionId) const {
    return std::find(_ids.begin(), _ids.end(), transactionId) != _ids.end();
}

void ShopReceipts::Add(const std::string& transactionId) {
    if (Has(transactionId)) {
        return;
    }
    // The longer list is built and saved as a copy, and _ids takes it over only after Save
    // returns, so a throw leaves memory unchanged.
    std::vector<std::string> ids = _ids;
    ids.push_back(transactionId);
    _saveStore->Save(kKey, ids);
    _ids = std::move(ids);
}

void ShopReceipts::Forget(const std::string& transactionId) {
    // Nothing is saved here. The next Add writes the list without this id.
    std::erase(_ids, transactionId);
}

}  // namespace Velto::IAPShop
