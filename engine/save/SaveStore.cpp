/*
 * Keeps a JSON object of keyed entries in memory and mirrors it to one file. Loading parses the
 * file into _root, or moves it aside when it cannot be used. SaveJson, DeleteKey and WriteRawText
 * each build a complete new root and pass it to Commit, which writes it before adopting it, or
 * only adopts it when the store has no file or a batch is open. Batch keeps a copy of _root to
 * restore and leaves the single write to the outermost Commit. _fileText remembers what the file
 * holds, so equal text is not written again.
 */
#include "engine/save/SaveStore.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/save/AtomicFile.h"

namespace engine::save {

namespace {

constexpr const char* ValueMember = "value";
constexpr int TextIndent = 2;

// An unset variable and one set to nothing both come back as an empty path, so callers treat them
// alike.
std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// The first free name of <stem>.bak, <stem>.bak.1, <stem>.bak.2, ... so no older backup is replaced.
std::filesystem::path FreeBackupPath(const std::string& stem) {
    std::filesystem::path candidate = stem + ".bak";
    for (int index = 1; std::filesystem::exists(candidate); ++index) {
        candidate = stem + ".bak." + std::to_string(index);
    }
    return candidate;
}

// A key as part of a file name.
std::string FileNamePart(const std::string& key) {
    std::string part;
    for (const char c : key) {
        // The cast matters because isalnum is undefined for negative char values. Different keys
        // can give the same part ("a/b" and "a:b" both become "a_b"); FreeBackupPath then keeps
        // their files apart by number.
        const bool plain =
            std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.';
        part += plain ? c : '_';
    }
    return part;
}

// One line on standard error: what happened to the save and where (never a stored value).
void Report(const std::string& line) {
    std::cerr << "Save: " << line << std::endl;
}

// Far deeper than any save nests, and shallow enough that copying and writing the values (which recurse
// once per level) can never exhaust the stack.
constexpr std::size_t MaxNesting = 128;

// How deeply arrays and objects nest in a JSON text; brackets inside strings do not count.
std::size_t NestingDepth(const std::string& text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string and the brackets after it stay uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth is raised before the comparison, so {"a": [1]} gives 2 and a bare number
            // gives 0.
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// The text as the store's root: one JSON object of keys, nested no deeper than MaxNesting; nothing
// otherwise.
std::optional<nlohmann::json> ParseRoot(const std::string& text) {
    // Measured on the raw text, so a tree deeper than the limit is never built; 128 levels pass
    // and 129 are refused.
    if (NestingDepth(text) > MaxNesting) {
        return std::nullopt;
    }
    // With the last argument false, malformed text yields a discarded value instead of an
    // exception.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

bool IsBlank(const std::string& text) {
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

// _path is built from the member _folder, since the parameter has been moved from by then; this
// relies on _folder being declared before _path.
SaveStore::SaveStore(std::filesystem::path folder, std::string fileName)
    : _folder(std::move(folder)), _path(_folder / fileName) {
    LoadFile();
}

SaveStore::SaveStore() = default;

std::filesystem::path SaveStore::DataFolder(std::string_view appName) {
    // "my-game" becomes MY_GAME_DATA_DIR. That folder is used exactly as given, while the later
    // choices append appName.
    std::string variable;
    for (const char c : appName) {
        variable += std::isalnum(static_cast<unsigned char>(c)) != 0
                        ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                        : '_';
    }
    variable += "_DATA_DIR";
    if (auto overridden = FromEnvironment(variable.c_str()); !overridden.empty()) {
        return overridden;
    }
    // The XDG rules ignore a relative data home.
    if (auto dataHome = FromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / appName;
    }
    if (auto home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / appName;
    }
    return std::filesystem::path(".") / appName;
}

void SaveStore::LoadFile() {
    std::optional<std::string> text;
    bool readable = true;
    try {
        text = AtomicFile::Read(_path);
    } catch (const SaveReadError&) {
        readable = false;
    }
    // _fileText stays unset here, so the first change is written even if a blank file exists.
    if (readable && (!text || IsBlank(*text))) {
        return;  // no save yet
    }
    if (readable) {
        if (std::optional<nlohmann::json> parsed = ParseRoot(*text)) {
            _root = std::move(*parsed);
            ++_revision;
            // What the file holds, in the text this store would write for it.
            _fileText = _root.dump(TextIndent, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
    }
    const std::filesystem::path backup = FreeBackupPath(_path.string());
    std::error_code error;
    // Both a failed read and a failed parse arrive here. Renaming frees the save's own name, so
    // the next write creates a new file and leaves the unreadable one alone.
    std::filesystem::rename(_path, backup, error);
    if (error) {
        const SaveWriteError failure("Cannot keep the unreadable save '" + _path.string() + "' aside as '" +
                                     backup.string() + "': " + error.message());
        Report(failure.what());
        throw failure;
    }
    _backup = backup;
    Report("the save file '" + _path.string() + "' cannot be read; kept it aside as '" + backup.string() +
           "' and started a new save");
}

bool SaveStore::HasKey(const std::string& key) const {
    return _root.contains(key);
}

bool SaveStore::HasValue(const std::string& key) const {
    const auto entry = _root.find(key);
    return entry != _root.end() && entry->is_object() && entry->contains(ValueMember);
}

// The keys come out sorted, because nlohmann::json keeps object members in an ordered map by
// default.
std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _root.items()) {
        keys.push_back(key);
    }
    return keys;
}

// The reference points into _root, so it must not be held across a change to the store, which
// replaces or reassigns that tree.
const nlohmann::json& SaveStore::StoredValue(const std::string& key) const {
    const auto entry = _root.find(key);
    if (entry == _root.end()) {
        throw SaveReadError("The key \"" + key + "\" is not in the save file");
    }
    if (!entry->is_object() || !entry->contains(ValueMember)) {
        throw SaveReadError("The key \"" + key + "\" holds no value");
    }
    return entry->at(ValueMember);
}

void SaveStore::SaveJson(const std::string& key, nlohmann::json value) {
    nlohmann::json root = _root;
    // The inner braces form a name and value pair, which makes this an object with one member. The
    // whole entry is replaced, including other members it may have had beside "value".
    root[key] = nlohmann::json{{ValueMember, std::move(value)}};
    Commit(std::move(root));
}

void SaveStore::DeleteKey(const std::string& key) {
    // Returning early also leaves _revision alone, so readers keep what they have cached.
    if (!HasKey(key)) {
        return;
    }
    nlohmann::json root = _root;
    root.erase(key);
    Commit(std::move(root));
}

std::optional<std::filesystem::path> SaveStore::KeepAside(const std::string& key) {
    const auto entry = _root.find(key);
    if (entry == _root.end()) {
        return std::nullopt;
    }
    nlohmann::json copy = nlohmann::json::object();
    copy[key] = *entry;
    std::string text = copy.dump(TextIndent, ' ', false, nlohmann::json::error_handler_t::replace);
    // Only the last text kept for each key is remembered: an entry that goes from A to B and back
    // to A, kept each time, gives three files.
    if (const auto kept = _keptAside.find(key); kept != _keptAside.end() && kept->second.first == text) {
        return kept->second.second;
    }
    const std::filesystem::path path = FreeBackupPath(_path.string() + "." + FileNamePart(key));
    try {
        AtomicFile::Write(path, text);
    } catch (const SaveWriteError& error) {
        Report(std::string("the record \"") + key + "\" cannot be kept aside: " + error.what());
        throw;
    }
    Report(std::string("the record \"") + key + "\" of '" + _path.string() +
           "' could not be read whole; kept it aside as '" + path.string() + "'");
    // Recorded only after the write succeeded, so a failed copy is tried again on the next call.
    _keptAside[key] = {std::move(text), path};
    return path;
}

std::string SaveStore::RawText() const {
    // Dumped from memory, so while a batch is open this includes changes the file does not hold
    // yet.
    return _root.dump(TextIndent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void SaveStore::WriteRawText(const std::string& text) {
    std::optional<nlohmann::json> parsed = ParseRoot(text);
    if (!parsed) {
        throw std::invalid_argument("The save text must be one JSON object, nested at most " +
                                    std::to_string(MaxNesting) + " levels deep");
    }
    // Entries are not checked for a "value" member: {"a": 1} is accepted, after which HasKey("a")
    // is true but StoredValue("a") throws.
    Commit(std::move(*parsed));
}

std::string SaveStore::CannotRead(const std::string& key, const std::string& why) {
    return "The value under \"" + key + "\" cannot be read as the requested type: " + why;
}

void SaveStore::Commit(nlohmann::json root) {
    // Raised before the write, so a failed write moves the number too; a reader then merely reads
    // the same values again.
    ++_revision;
    if (InMemory() || _batchDepth > 0) {
        _root = std::move(root);
        _batchChanged = _batchChanged || _batchDepth > 0;
        return;
    }
    // WriteRoot must come first: if it throws, _root still holds the earlier values.
    WriteRoot(root);
    _root = std::move(root);
}

void SaveStore::WriteRoot(const nlohmann::json& root) {
    // Dumping replaces invalid UTF-8 so a string from outside never makes the write throw halfway.
    std::string text = root.dump(TextIndent, ' ', false, nlohmann::json::error_handler_t::replace);
    if (_fileText && *_fileText == text) {
        return;  // the file already says this: no write, no flush
    }
    try {
        AtomicFile::Write(_path, text);
    } catch (const SaveWriteError& error) {
        Report("could not write '" + _path.string() + "', it keeps its earlier text: " + error.what());
        throw;
    }
    // Updated only after a successful write, so a failed one is not mistaken for the file's
    // content when the same text is tried again.
    _fileText = std::move(text);
}

SaveStore::Batch::Batch(SaveStore& store) : _store(store), _before(store._root), _depth(++store._batchDepth) {
    // Only the outermost batch clears the flag; an inner one doing so would make the outer Commit
    // skip changes made before it opened.
    if (_depth == 1) {
        _store._batchChanged = false;
    }
}

SaveStore::Batch::~Batch() {
    if (_done) {
        return;
    }
    // Left open: everything changed since it opened goes back; nothing is written.
    _store._root = std::move(_before);
    // Readers may have cached values from inside the batch, so putting the old ones back must
    // count as a change. _batchChanged stays set, but if nothing else changed, the outer Commit
    // finds equal text and writes nothing.
    ++_store._revision;
    if (_store._batchDepth == _depth) {
        --_store._batchDepth;
    }
}

void SaveStore::Batch::Commit() {
    if (_done) {
        throw std::logic_error("SaveStore::Batch: this batch has already been committed");
    }
    // Thrown before _done is set, so this batch can still be committed once the inner one is
    // closed, or be rolled back by its destructor.
    if (_store._batchDepth != _depth) {
        throw std::logic_error("SaveStore::Batch: an inner batch is still open; commit or close it first");
    }
    // Set before the write, so the destructor does not restore a second time; a failed write is
    // undone in the catch below.
    _done = true;
    --_store._batchDepth;
    // An inner commit at depth 2 stops here with _batchChanged still set, which tells the batch at
    // depth 1 that there is something to write.
    if (_depth > 1 || _store.InMemory() || !_store._batchChanged) {
        return;
    }
    _store._batchChanged = false;
    try {
        _store.WriteRoot(_store._root);
    } catch (const SaveWriteError&) {
        // _before dates from the opening of the outermost batch, so the changes of inner batches
        // that had already committed are undone as well.
        _store._root = std::move(_before);
        ++_store._revision;
        throw;
    }
}

}  // namespace engine::save
