/*
 * Copies a parsed value into the library's tree by recursion, so nesting depth becomes call depth;
 * the result owns its texts and names and can outlive the document.
 */
#include "game/Configs/BalanceValue.h"

#include <string>

#include <nlohmann/json.hpp>

namespace Velto::Runeclash::Data {

nlohmann::json BalanceValue::ToJson() const {
    switch (_kind) {
        case Kind::Null:
            return nullptr;
        case Kind::Boolean:
            return _boolean;
        case Kind::Unsigned:
            return _unsigned;
        case Kind::Signed:
            return _signed;
        case Kind::Double:
            return _double;
        case Kind::String:
            return std::string(Text());
        case Kind::Array: {
            nlohmann::json list = nlohmann::json::array();
            // Taking the underlying vector allows room for all `_size` elements to be reserved
            // before the first is added.
            auto& elements = list.get_ref<nlohmann::json::array_t&>();
            elements.reserve(_size);
            for (std::size_t i = 0; i < _size; ++i) {
                elements.push_back(_elements[i].ToJson());
            }
            return list;
        }
        case Kind::Object: {
            nlohmann::json record = nlohmann::json::object();
            // Each name is given once here (a name given twice kept its last value).
            auto& members = record.get_ref<nlohmann::json::object_t&>();
            for (std::size_t i = 0; i < _size; ++i) {
                // The hint saves a search when names arrive in ascending order; the map sorts them
                // anyway, so "b", "a" comes out as "a", "b".
                members.emplace_hint(members.end(), std::string(_members[i].Key()),
                                     _members[i].value.ToJson());
            }
            return record;
        }
    }
    // Reached only when `_kind` holds none of the listed kinds.
    return nullptr;
}

}  // namespace Velto::Runeclash::Data
