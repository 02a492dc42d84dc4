#pragma once

#include <exception>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/save/JsonValue.h"

namespace engine::save {

// Reads a stored record member by member, so that one unreadable member costs only itself: it takes
// its fallback and the read is marked damaged, and the caller keeps the readable rest (and keeps the
// stored record aside before replacing it). Members are read as strictly as ReadAs reads values.
class MemberReader {
public:
    // The member `name` of object. Its fallback when it is absent (a record written before the member
    // existed); its fallback, marking the read damaged, when it cannot be read as T or object is no
    // object.
    template <typename T>
    T Member(const nlohmann::json& object, const char* name, T fallback) {
        if (!object.is_object()) {
            MarkDamaged();
            return fallback;
        }
        const auto found = object.find(name);
        if (found == object.end()) {
            return fallback;
        }
        return Value(*found, std::move(fallback));
    }

    // value read as T; its fallback, marking the read damaged, when it cannot be.
    template <typename T>
    T Value(const nlohmann::json& value, T fallback) {
        std::optional<T> read = TryValue<T>(value);
        return read ? std::move(*read) : std::move(fallback);
    }

    // value read as T; nothing, marking the read damaged, when it cannot be.
    template <typename T>
    std::optional<T> TryValue(const nlohmann::json& value) {
        try {
            T read = ReadAs<T>(value);
            ++_readCount;
            return read;
        } catch (const std::exception&) {
            MarkDamaged();
            return std::nullopt;
        }
    }

    // For damage the caller finds itself: an element that was dropped, a layout it cannot read.
    void MarkDamaged() { _damaged = true; }

    bool Damaged() const { return _damaged; }
    // How many values were read as stored.
    int ReadCount() const { return _readCount; }

private:
    bool _damaged = false;
    int _readCount = 0;
};

}  // namespace engine::save
