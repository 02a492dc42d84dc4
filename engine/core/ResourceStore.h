#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class World;

// The world's typed assets by name (see Resources for the usual entry points).
class ResourceStore {
public:
    using Factory = std::function<std::shared_ptr<void>()>;

    explicit ResourceStore(World& world);

    // Replaces any asset of that name.
    void Put(std::string name, std::type_index type, std::shared_ptr<void> instance);
    void PutFactory(std::string name, std::type_index type, Factory factory);
    // nullptr when missing or of another type; a factory runs on the first load only.
    void* Find(std::string_view name, std::type_index type);
    bool Contains(std::string_view name) const;
    bool Remove(std::string_view name);
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        std::type_index type = typeid(void);
        std::shared_ptr<void> instance;
        Factory factory;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> _entries;
};

}  // namespace engine
