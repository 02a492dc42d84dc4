#pragma once

#include <string>
#include <utility>

#include "engine/di/Args.h"
#include "engine/save/SaveStore.h"

namespace Velto {

// Typed access to the save file for the repositories and the profile.
class SaveRepositoryManager {
public:
    using Inject = engine::di::Args<engine::save::SaveStore*>;

    // Throws ArgumentNullException("saveStore") when the store is missing.
    explicit SaveRepositoryManager(engine::save::SaveStore* saveStore);

    // Throws engine::save::SaveReadError when the key is absent or its value cannot be read as T.
    template <typename T>
    T Load(const std::string& key) const {
        return _saveStore->Load<T>(key);
    }
    // defaultValue when the key is absent or its value cannot be read as T.
    template <typename T>
    T Load(const std::string& key, T defaultValue) const {
        return _saveStore->Load<T>(key, std::move(defaultValue));
    }
    // Throws engine::save::SaveWriteError when the file cannot be written; nothing changes then.
    template <typename T>
    void Save(const std::string& key, const T& value) {
        _saveStore->Save(key, value);
    }

    bool HasKey(const std::string& key) const { return _saveStore->HasKey(key); }
    // The stored value of key as JSON; none when the key or its value is absent.
    const nlohmann::json* StoredValue(const std::string& key) const {
        return _saveStore->HasKey(key) && _saveStore->HasValue(key) ? &_saveStore->StoredValue(key) : nullptr;
    }
    void DeleteKey(const std::string& key) { _saveStore->DeleteKey(key); }
    // The file's text, read by the migrations.
    std::string RawText() const { return _saveStore->RawText(); }
    // Copies key's entry into a numbered file of its own beside the save before a damaged record is
    // replaced (engine::save::SaveStore::KeepAside says where). Throws engine::save::SaveWriteError when
    // the copy cannot be written.
    void KeepAside(const std::string& key) { _saveStore->KeepAside(key); }

    engine::save::SaveStore& Store() const { return *_saveStore; }

private:
    engine::save::SaveStore* _saveStore;
};

}  // namespace Velto
