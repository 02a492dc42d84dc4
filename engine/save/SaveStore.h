#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"
#include "engine/save/SaveReadError.h"
#include "engine/save/SaveWriteError.h"

namespace engine::save {

// The save file: typed values under string keys, kept in one JSON file. The file's text is one object
// whose members are the keys, each an object whose "value" member holds the value:
//     {"General": {"value": {"CurrentLevel": 3}}, "CurrentStepSave": {"value": 2}}
// Values convert through nlohmann-json (to_json/from_json found by argument-dependent lookup; numbers,
// bools and strings are read strictly, see JsonValue.h).
//
// The store keeps the whole file in memory and writes it through on every change; a change that leaves
// the file's text as it is (a value stored again as it was, as a boot does with its settings) writes and
// flushes nothing. Every write is atomic (AtomicFile): on failure it throws SaveWriteError, and both the
// file and the values in memory stay as they were before the call.
//
// A file that cannot be parsed (or nests far deeper than any save, which writing it back would not
// survive) is moved aside beside the save (Backup()) and the store starts empty, so a damaged save
// never stops the game and is never silently overwritten. A single record that its reader could not
// read whole is copied aside the same way (KeepAside) before anything replaces it.
//
// Each of these is printed on standard error, one line saying what happened and where: the file kept
// aside, a record kept aside, a failed write. The lines never hold stored values.
//
// Batches (Batch): the changes made while a batch is open land in one atomic write when it commits, so
// several records that belong together (a grant and its receipt) are on disk all or none.
//
// One store per save file; the game holds it and hands it to whoever needs it (no global instance).
class SaveStore {
public:
    // Opens a batch on the store for its life. While one is open, changes stay in memory (readable at once)
    // and nothing is written; Commit writes them, at the outermost batch, in one atomic write. A batch left
    // without Commit (an exception on the way) puts every value back as it was when it opened and writes
    // nothing. An inner batch commits into the outer one; the outer's Commit writes. A failed write throws
    // SaveWriteError from Commit, and the values go back as they were when the outermost batch opened.
    // Batches close in the reverse order of opening (std::logic_error otherwise).
    class Batch {
    public:
        explicit Batch(SaveStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        void Commit();
        bool Committed() const { return _done; }

    private:
        SaveStore& _store;
        nlohmann::json _before;
        int _depth = 0;
        bool _done = false;
    };

    static constexpr const char* DefaultFileName = "save.json";

    // Reads <folder>/<fileName> when it exists. Nothing is written until the first change. Throws
    // SaveWriteError only when an unreadable file cannot be moved aside (nothing could be saved then).
    explicit SaveStore(std::filesystem::path folder, std::string fileName = DefaultFileName);
    // A store with no file: the values live in memory only, nothing is read or written (no disk work, no
    // flush), and Folder() and FilePath() are empty. For runs whose progress is thrown away.
    SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The per-user data folder of an application: the environment variable <APPNAME>_DATA_DIR when set
    // (RUNECLASH_DATA_DIR for "runeclash"), else $XDG_DATA_HOME/<appName>, else
    // $HOME/.local/share/<appName>, else ./<appName>.
    static std::filesystem::path DataFolder(std::string_view appName);

    const std::filesystem::path& Folder() const { return _folder; }
    const std::filesystem::path& FilePath() const { return _path; }
    bool InMemory() const { return _path.empty(); }
    // Where an unreadable file found at construction was moved; nothing when there was none.
    const std::optional<std::filesystem::path>& Backup() const { return _backup; }

    bool HasKey(const std::string& key) const;
    // Grows with every change of the stored values (a save, a deletion, a batch put back), so a reader may
    // keep what it read until the number moves.
    std::uint64_t revision() const { return _revision; }
    // Whether key is present with a "value" (what StoredValue needs).
    bool HasValue(const std::string& key) const;
    std::vector<std::string> Keys() const;

    // The value under key read as T. Throws SaveReadError when the key is absent or its value cannot be
    // read as T.
    template <typename T>
    T Load(const std::string& key) const {
        const nlohmann::json& value = StoredValue(key);
        try {
            return ReadAs<T>(value);
        } catch (const SaveReadError& error) {
            throw SaveReadError(CannotRead(key, error.what()));
        } catch (const nlohmann::json::exception& error) {
            throw SaveReadError(CannotRead(key, error.what()));
        }
    }

    // The value under key read as T; defaultValue when the key is absent or its value cannot be read
    // as T.
    template <typename T>
    T Load(const std::string& key, T defaultValue) const {
        if (!HasKey(key)) {
            return defaultValue;
        }
        try {
            return Load<T>(key);
        } catch (const SaveReadError&) {
            return defaultValue;
        }
    }

    // Stores value under key and writes the file. Throws SaveWriteError (nothing changed) on failure.
    template <typename T>
    void Save(const std::string& key, const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            SaveJson(key, FloatToJson(value));
        } else {
            SaveJson(key, nlohmann::json(value));
        }
    }
    void SaveJson(const std::string& key, nlohmann::json value);
    // The stored "value" of key as JSON; throws SaveReadError when the key or its value is absent.
    const nlohmann::json& StoredValue(const std::string& key) const;

    // Removes key and writes the file; an absent key changes nothing and writes nothing.
    void DeleteKey(const std::string& key);

    // Copies key's entry, as the file holds it ({"<key>": {"value": ...}}), into a file of its own
    // beside the save: <save file>.<key>.bak, else .bak.1, .bak.2, ... (the first free name, so no
    // earlier copy is ever replaced), e.g. save.json.General.bak. Characters of the key other than
    // letters, digits, '-', '_' and '.' are spelled '_'. The same entry kept twice by one store is
    // written once. Returns the copy; nothing when the key is absent. Throws SaveWriteError when the
    // copy cannot be written (the caller must then not replace the record).
    std::optional<std::filesystem::path> KeepAside(const std::string& key);

    // Whether a batch is open.
    bool InBatch() const { return _batchDepth > 0; }

    // The file's text: one JSON object, as written.
    std::string RawText() const;
    // Replaces every key at once with those of text, which must be a JSON object the store would load
    // (else std::invalid_argument and nothing changes), and writes the file.
    void WriteRawText(const std::string& text);

private:
    static std::string CannotRead(const std::string& key, const std::string& why);
    void Commit(nlohmann::json root);
    void WriteRoot(const nlohmann::json& root);
    void LoadFile();

    std::filesystem::path _folder;
    std::filesystem::path _path;
    std::optional<std::filesystem::path> _backup;
    // Per key: the entry's text last kept aside and where.
    std::map<std::string, std::pair<std::string, std::filesystem::path>> _keptAside;
    nlohmann::json _root = nlohmann::json::object();
    std::uint64_t _revision = 0;
    int _batchDepth = 0;
    bool _batchChanged = false;
    // The text the file holds as this store would write it, once read or written; nothing before.
    std::optional<std::string> _fileText;
};

}  // namespace engine::save
