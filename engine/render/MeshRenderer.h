#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine::render {

// Draws a mesh at its object's transform with a material per sub-mesh (slots: slot i for sub-mesh i; a
// sub-mesh past the last slot uses the last). The colour drawn is the property block's "_Color" when it has
// one (every slot), else the slot material's.
class MeshRenderer : public engine::Component {
public:
    explicit MeshRenderer(PrimitiveType type = PrimitiveType::Box, MaterialPtr material = nullptr);
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    const MeshPtr& mesh() const { return _mesh; }
    PrimitiveType meshType() const { return _mesh->Type(); }
    // Throws std::invalid_argument for PrimitiveType::Custom.
    void SetMesh(PrimitiveType type);
    // nullptr gives a box.
    void SetMesh(MeshPtr mesh);

    // Slot 0. Shared with other renderers; nullptr draws with a white default material.
    const MaterialPtr& sharedMaterial() const { return _materials.front(); }
    // Replaces slot 0 only.
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own copy of slot 0's material, made on first use; later changes touch only this
    // renderer.
    Material& material();

    // Every slot, at least one. Assigning an empty list leaves the renderer as it is.
    const std::vector<MaterialPtr>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    int materialCount() const { return static_cast<int>(_materials.size()); }
    // The slot sub-mesh subMesh draws with.
    int SlotOf(int subMesh) const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    bool HasPropertyBlock() const { return !_block.isEmpty(); }
    // Edits the block in place (an empty block means no overrides).
    MaterialPropertyBlock& propertyBlock() { return _block; }

    Color EffectiveColor(int slot = 0) const;
    Color EffectiveEmission(int slot = 0) const;
    bool Unlit(int slot = 0) const;

    void Awake() override;
    void OnDestroy() override;

private:
    const Material& CurrentMaterial(int slot) const;

    MeshPtr _mesh;
    std::vector<MaterialPtr> _materials{nullptr};
    bool _ownsMaterial = false;  // slot 0 is this renderer's copy
    MaterialPropertyBlock _block;
    bool _registered = false;
};

}  // namespace engine::render
