#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine::render {
class MeshRenderer;
}

// Dresses the battlefield scenery for an era: the era's floor material goes into one slot of the floor
// renderer and its fog material into slot 0 of the fog renderer. Random picks draw on the world's generator.
class EnvironmentSwitcher : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::render::MeshRenderer> _floor;
    engine::Ref<engine::render::MeshRenderer> _fog;
    int _index = 1;                                          // the floor's slot that changes with the era
    std::vector<engine::render::MaterialPtr> _materials;     // floor, one per era
    std::vector<engine::render::MaterialPtr> _materialsFog;  // fog, one per era

    // idx < 0: floor and fog each a random entry; otherwise the entries at idx, or the last ones past the
    // end. An empty list leaves its renderer as it is. Throws std::out_of_range when _index is not one of
    // the floor's slots.
    void SwitchToIndex(int idx);

private:
    engine::render::MaterialPtr Pick(const std::vector<engine::render::MaterialPtr>& materials, int idx);
};
