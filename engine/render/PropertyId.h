#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace engine::render {

// A material property name ("_Color", "_EmissionColor", ...) turned into a small number once, so the
// per-frame paths compare numbers instead of strings. Make one where the name is known (a static or a member)
// and keep it; making one looks the name up in a process-wide table (one thread, like the rest of the engine)
// and adds it when new. The same name always gives the same id; ids are never freed.
class PropertyId {
public:
    explicit PropertyId(std::string_view name);

    // The two properties every renderer reads, fixed so they cost no look-up.
    static constexpr PropertyId Color() { return PropertyId(0); }
    static constexpr PropertyId EmissionColor() { return PropertyId(1); }

    int value() const { return _value; }
    const std::string& name() const;

    friend constexpr bool operator==(PropertyId a, PropertyId b) { return a._value == b._value; }
    friend constexpr auto operator<=>(PropertyId a, PropertyId b) { return a._value <=> b._value; }

private:
    constexpr explicit PropertyId(int value) : _value(value) {}

    int _value;
};

}  // namespace engine::render
