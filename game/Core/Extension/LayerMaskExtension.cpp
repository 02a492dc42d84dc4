/*
 * Tests several layers against a mask, stopping at the first that decides the answer, and turns a
 * mask into a layer number.
 */
#include "game/Core/Extension/LayerMaskExtension.h"

#include <climits>
#include <cmath>

bool LayerMaskExtension::IncludesAll(std::int32_t mask, std::span<const int> values) {
    for (const int value : values) {
        if (!Includes(mask, value)) {
            return false;
        }
    }
    return true;
}

bool LayerMaskExtension::IncludesAny(std::int32_t mask, std::span<const int> values) {
    for (const int value : values) {
        if (Includes(mask, value)) {
            return true;
        }
    }
    return false;
}

int LayerMaskExtension::LayerMaskToInt(std::int32_t layerMask) {
    // A mask containing layer 31 is negative and also ends here.
    if (layerMask <= 0) {
        return INT_MIN;
    }
    // Mask 8 gives 3; mask 6 gives log2 2.58, rounded to 3.
    return static_cast<int>(std::nearbyint(std::log2(static_cast<double>(layerMask))));
}
