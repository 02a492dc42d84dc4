/*
 * Holds the steps of loading a versioned record that need no record type: version checks, raw text
 * lookup and keeping a damaged entry aside. The typed reading is in the header's templates, which
 * call FindValue here.
 */
#include "game/Saves/Repositories/SaveRepositoryBase.h"

#include <stdexcept>

#include "engine/di/ArgumentNullException.h"
#include "engine/save/JsonValue.h"

namespace Velto::Runeclash::Saves::Repositories {

SaveRepositoryBase::SaveRepositoryBase(SaveRepositoryManager* saveRepositoryManager)
    : _saveRepositoryManager(saveRepositoryManager) {
    if (saveRepositoryManager == nullptr) {
        throw engine::di::ArgumentNullException("saveRepositoryManager");
    }
}

// Absent keys, version-less records and unparsable text all give 0, so the result cannot tell them
// apart.
int SaveRepositoryBase::GetCurrentVersion(const std::string& key) const {
    try {
        const nlohmann::json root = ParseRawText();
        const nlohmann::json* value = FindValue(root, key);
        if (value == nullptr || !value->is_object() || !value->contains("CurrentVersion")) {
            return 0;
        }
        return engine::save::ReadAs<int>(value->at("CurrentVersion"));
    } catch (const std::exception&) {
        return 0;
    }
}

void SaveRepositoryBase::KeepAsideIfDamaged(const std::string& key,
                                            const engine::save::MemberReader& reader) const {
    if (reader.Damaged()) {
        _saveRepositoryManager->KeepAside(key);
    }
}

// With a data version of 1, versions 0 and 1 pass, 2 is too new and -1 is below zero.
void SaveRepositoryBase::CheckVersion(int currentVersion, int dataVersion) {
    if (currentVersion > dataVersion) {
        throw std::out_of_range(kVersionTooNew);
    }
    if (currentVersion < 0) {
        throw std::out_of_range(kVersionNegative);
    }
}

nlohmann::json SaveRepositoryBase::ParseRawText() const {
    return nlohmann::json::parse(_saveRepositoryManager->RawText());
}

// The result points into root, so root must outlive it. A stored JSON null still gives a pointer;
// only a missing value gives nullptr.
const nlohmann::json* SaveRepositoryBase::FindValue(const nlohmann::json& root, const std::string& key) {
    if (!root.is_object()) {
        return nullptr;
    }
    const auto entry = root.find(key);
    if (entry == root.end() || !entry->is_object()) {
        return nullptr;
    }
    const auto value = entry->find("value");
    return value == entry->end() ? nullptr : &*value;
}

}  // namespace Velto::Runeclash::Saves::Repositories
