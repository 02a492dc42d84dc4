#pragma once

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Saves/SaveRepositoryManager.h"

namespace Velto::Runeclash::Saves::Repositories {

// Base of the repositories of the versioned records. Each repository loads its record with the same
// contract: an absent key gives the default record as it is; a value that cannot be read as the record
// gives the default carrying the stored version; then the record migrates step by step from its
// version to the one the code writes (reading older layouts from the file's raw text).
class SaveRepositoryBase {
public:
    static constexpr const char* kVersionTooNew =
        "The current save version exceeds the data structure version";

    virtual ~SaveRepositoryBase() = default;

    // The "CurrentVersion" stored in key's value; 0 when there is none or the text cannot be read.
    int GetCurrentVersion(const std::string& key) const;

protected:
    // Throws ArgumentNullException("saveRepositoryManager") when the manager is missing.
    explicit SaveRepositoryBase(SaveRepositoryManager* saveRepositoryManager);

    enum class ReadResult { Absent, Read, Unreadable };

    // Steps 1 and 2 of the load contract.
    template <typename TRecord>
    ReadResult ReadRecord(const std::string& key, const TRecord& defaultRecord, TRecord& record) const {
        if (!_saveRepositoryManager->HasKey(key)) {
            record = defaultRecord;
            return ReadResult::Absent;
        }
        try {
            record = _saveRepositoryManager->Load<TRecord>(key);
            return ReadResult::Read;
        } catch (const std::exception&) {
            record = defaultRecord;
            record.CurrentVersion = GetCurrentVersion(key);
            return ReadResult::Unreadable;
        }
    }

    // Throws std::out_of_range(kVersionTooNew) for a record written by a newer version of the game.
    static void ThrowIfNewer(int currentVersion, int dataVersion);

    // The file's raw text parsed; throws when it cannot be parsed.
    nlohmann::json ParseRawText() const;
    // root[key]["value"], or null when the text has no such value.
    static const nlohmann::json* FindValue(const nlohmann::json& root, const std::string& key);

    SaveRepositoryManager& Manager() const { return *_saveRepositoryManager; }

private:
    SaveRepositoryManager* _saveRepositoryManager;
};

}  // namespace Velto::Runeclash::Saves::Repositories
