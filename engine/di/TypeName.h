#pragma once

#include <string>
#include <typeinfo>

namespace engine::di {

// A readable name for a type, as the compiler spells it ("Game::PlayerSave" rather than a mangled name).
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine::di
