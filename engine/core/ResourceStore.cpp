/*
 * Keeps one entry per name, with its type and either an instance or a factory that makes one on
 * the first load. Find needs both name and type to match, and stores what the factory made so that
 * later loads share it.
 */
#include "engine/core/ResourceStore.h"

namespace engine {

ResourceStore::ResourceStore(World& /*world*/) {}

void ResourceStore::Put(std::string name, std::type_index type, std::shared_ptr<void> instance) {
    _entries.insert_or_assign(std::move(name), Entry{type, std::move(instance), nullptr});
}

void ResourceStore::PutFactory(std::string name, std::type_index type, Factory factory) {
    _entries.insert_or_assign(std::move(name), Entry{type, nullptr, std::move(factory)});
}

void* ResourceStore::Find(std::string_view name, std::type_index type) {
    auto it = _entries.find(name);
    if (it == _entries.end() || it->second.type != type) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.instance && entry.factory) {
        // Keep the factory out of the entry while it runs, so a reentrant load cannot run it twice.
        Factory factory = std::move(entry.factory);
        // A moved-from std::function may still hold something, so it is emptied; a nested load of
        // this name then gets nullptr.
        entry.factory = nullptr;
        std::shared_ptr<void> made = factory();
        // Looked up again because the factory may have removed the entry, which would leave the
        // reference dangling.
        auto again = _entries.find(name);
        if (again == _entries.end()) {
            return nullptr;
        }
        again->second.instance = std::move(made);
        return again->second.instance.get();
    }
    return entry.instance.get();
}

bool ResourceStore::Contains(std::string_view name) const {
    return _entries.find(name) != _entries.end();
}

bool ResourceStore::Remove(std::string_view name) {
    auto it = _entries.find(name);
    if (it == _entries.end()) {
        return false;
    }
    _entries.erase(it);
    return true;
}

}  // namespace engine
