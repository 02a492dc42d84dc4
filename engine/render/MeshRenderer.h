#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine::render {

// Draws a mesh at its object's transform with a material. The colour drawn is the property block's
// "_Color" when it has one, else the material's.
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

    // Shared with other renderers; nullptr draws with a white default material.
    const MaterialPtr& sharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own copy of the material, made on first use; later changes touch only this renderer.
    Material& material();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    bool HasPropertyBlock() const { return !_block.isEmpty(); }
    // Edits the block in place (an empty block means no overrides).
    MaterialPropertyBlock& propertyBlock() { return _block; }

    Color EffectiveColor() const;
    Color EffectiveEmission() const;

    void Awake() override;
    void OnDestroy() override;

private:
    const Material& CurrentMaterial() const;

    MeshPtr _mesh;
    MaterialPtr _material;
    bool _ownsMaterial = false;
    MaterialPropertyBlock _block;
    bool _registered = false;
};

}  // namespace engine::render
