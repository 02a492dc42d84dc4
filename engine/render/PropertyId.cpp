#include "engine/render/PropertyId.h"

#include <deque>
#include <unordered_map>

namespace engine::render {

namespace {

struct NameTable {
    // A deque keeps the names where they are, so the map's views and name()'s references stay valid.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> ids;

    NameTable() {
        Add("_Color");          // PropertyId::Color()
        Add("_EmissionColor");  // PropertyId::EmissionColor()
    }

    int Add(std::string_view name) {
        const int id = static_cast<int>(names.size());
        names.emplace_back(name);
        ids.emplace(names.back(), id);
        return id;
    }
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) : _value(0) {
    NameTable& table = Table();
    const auto it = table.ids.find(name);
    _value = it != table.ids.end() ? it->second : table.Add(name);
}

const std::string& PropertyId::name() const {
    return Table().names[static_cast<std::size_t>(_value)];
}

}  // namespace engine::render
