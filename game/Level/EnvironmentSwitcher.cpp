/*
 * Swaps scenery by taking a copy of a renderer's material list, replacing one entry and handing
 * the whole list back, the floor first and then the fog. A side is skipped when its renderer is
 * missing or its list is empty. The two sides pick separately, so a negative index may give the
 * floor and the fog different entries.
 */
#include "game/Level/EnvironmentSwitcher.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

engine::render::MaterialPtr EnvironmentSwitcher::Pick(
    const std::vector<engine::render::MaterialPtr>& materials, int idx) {
    const int count = static_cast<int>(materials.size());
    // Callers rule out an empty list, where count - 1 would be -1. With 3 materials, idx 5 becomes
    // 2.
    const int at = idx < 0 ? gameObject().world().GetRandom().Range(0, count) : std::min(idx, count - 1);
    return materials[static_cast<std::size_t>(at)];
}

void EnvironmentSwitcher::SwitchToIndex(int idx) {
    engine::render::MeshRenderer* floor = _floor.Get();
    if (floor != nullptr && !_materials.empty()) {
        std::vector<engine::render::MaterialPtr> slots = floor->sharedMaterials();
        if (_index < 0 || _index >= static_cast<int>(slots.size())) {
            throw std::out_of_range("EnvironmentSwitcher on \"" + gameObject().name() + "\": floor slot " +
                                    std::to_string(_index) + " is not one of the floor's " +
                                    std::to_string(slots.size()) + " slots");
        }
        slots[static_cast<std::size_t>(_index)] = Pick(_materials, idx);
        floor->SetSharedMaterials(std::move(slots));
    }
    engine::render::MeshRenderer* fog = _fog.Get();
    if (fog != nullptr && !_materialsFog.empty()) {
        std::vector<engine::render::MaterialPtr> slots = fog->sharedMaterials();
        slots.front() = Pick(_materialsFog, idx);
        fog->SetSharedMaterials(std::move(slots));
    }
}
