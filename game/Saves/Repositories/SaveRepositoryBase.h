#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/save/MemberReader.h"
#include "game/Saves/SaveRepositoryManager.h"

namespace Velto::Runeclash::Saves::Repositories {

// Base of the repositories of the versioned records. Each repository loads its record with the same
// contract: an absent key gives the default record as it is; a stored value is read member by member
// over the default record (an unreadable member keeps its default, the rest is kept); a value that is no
// record object gives the default at version 0; then the record migrates step by step from its version
// to the one the code writes (reading older layouts from the file's raw text). A record whose stored
// value could not be read whole, or whose old layout a migration could not read, is kept aside (see
// SaveRepositoryManager::KeepAside) before anything replaces it, and the game starts with what could be
// read. Only a version that this game never wrote (newer than the code, or below zero) stops the load.
class SaveRepositoryBase {
public:
    static constexpr const char* kVersionTooNew =
        "The current save version exceeds the data structure version";
    static constexpr const char* kVersionNegative = "The current save version is below zero";

    virtual ~SaveRepositoryBase() = default;

    // The "CurrentVersion" stored in key's value; 0 when there is none or the text cannot be read.
    int GetCurrentVersion(const std::string& key) const;

protected:
    // Throws ArgumentNullException("saveRepositoryManager") when the manager is missing.
    explicit SaveRepositoryBase(SaveRepositoryManager* saveRepositoryManager);

    enum class ReadResult { Absent, Read, NotAnObject };

    // Steps 1 and 2 of the load contract. The record's ReadMembers(json, record, reader) is found by
    // argument-dependent lookup. A value that is no object may be a first layout (a bare count or list)
    // that the migration reads; the repository decides whether it is damage.
    template <typename TRecord>
    ReadResult ReadRecord(const std::string& key, const TRecord& defaultRecord, TRecord& record,
                          engine::save::MemberReader& reader) const {
        record = defaultRecord;
        if (!_saveRepositoryManager->HasKey(key)) {
            return ReadResult::Absent;
        }
        const nlohmann::json* value = _saveRepositoryManager->StoredValue(key);
        if (value == nullptr) {
            reader.MarkDamaged();  // an entry without a value: nothing of it can be read
        }
        if (value == nullptr || !value->is_object()) {
            record.CurrentVersion = 0;
            return ReadResult::NotAnObject;
        }
        ReadMembers(*value, record, reader);
        return ReadResult::Read;
    }

    // Reads the record's members again from key's value in the raw text, keeping the record's version:
    // the migration step of a layout whose fields did not change. A value that is missing or no object
    // marks the read damaged and leaves the record as it is.
    template <typename TRecord>
    static void ReadAgain(const nlohmann::json& root, const std::string& key, TRecord& record,
                          engine::save::MemberReader& reader) {
        const nlohmann::json* value = FindValue(root, key);
        if (value == nullptr || !value->is_object()) {
            reader.MarkDamaged();
            return;
        }
        const int version = record.CurrentVersion;
        ReadMembers(*value, record, reader);
        record.CurrentVersion = version;
    }

    // Keeps key's stored entry aside when the reader met damage.
    void KeepAsideIfDamaged(const std::string& key, const engine::save::MemberReader& reader) const;

    // Throws std::out_of_range(kVersionTooNew) for a record written by a newer version of the game, and
    // std::out_of_range(kVersionNegative) for a version below zero, which no version wrote.
    static void CheckVersion(int currentVersion, int dataVersion);

    // The file's raw text parsed; throws when it cannot be parsed.
    nlohmann::json ParseRawText() const;
    // root[key]["value"], or null when the text has no such value.
    static const nlohmann::json* FindValue(const nlohmann::json& root, const std::string& key);

    SaveRepositoryManager& Manager() const { return *_saveRepositoryManager; }

private:
    SaveRepositoryManager* _saveRepositoryManager;
};

}  // namespace Velto::Runeclash::Saves::Repositories
