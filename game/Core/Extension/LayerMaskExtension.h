#pragma once

#include <cstdint>
#include <span>

// Bit operations on 32-layer masks. A layer number counts modulo 32 (as the shift of a 32-bit value does).
class LayerMaskExtension {
public:
    static std::int32_t Inverse(std::int32_t mask) { return ~mask; }
    static std::int32_t Combined(std::int32_t mask, std::int32_t other) { return mask | other; }
    static bool Includes(std::int32_t mask, int value) { return (mask & IntToLayer(value)) != 0; }
    // True for an empty list.
    static bool IncludesAll(std::int32_t mask, std::span<const int> values);
    // False for an empty list.
    static bool IncludesAny(std::int32_t mask, std::span<const int> values);
    // log2 of the mask, rounded half to even; INT32_MIN for a mask of 0 or below.
    static int LayerMaskToInt(std::int32_t layerMask);
    static std::int32_t IntToLayer(int value) {
        return static_cast<std::int32_t>(1u << (static_cast<unsigned>(value) & 31u));
    }
};
