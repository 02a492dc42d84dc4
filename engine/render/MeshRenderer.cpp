/*
 * Resolves what a renderer draws with: its mesh, the material of each slot and the overrides in
 * its property block. The material list has at least one slot and the mesh setters replace null
 * with a box, so the lookups need no checks for either. A null material is allowed and resolved
 * late, in CurrentMaterial.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {
namespace {

// One shared fallback for empty slots. It is const; material() copies it before anyone can edit
// the result.
const Material& DefaultMaterial() {
    static const Material material("Default", kWhite);
    return material;
}

}  // namespace

MeshRenderer::MeshRenderer(PrimitiveType type, MaterialPtr material)
    : _mesh(PrimitiveMeshes::Get(type)), _materials{std::move(material)} {}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _materials{std::move(material)} {
    SetMesh(std::move(mesh));
}

void MeshRenderer::SetMesh(PrimitiveType type) {
    _mesh = PrimitiveMeshes::Get(type);
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    // meshType() dereferences the mesh, so null must not be stored.
    _mesh = mesh ? std::move(mesh) : PrimitiveMeshes::Get(PrimitiveType::Box);
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    _materials.front() = std::move(material);
    // The new material may be shared, so the next material() call has to copy it before handing it
    // out for editing.
    _ownsMaterial = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    // Reading front() and clamping slots both need at least one entry.
    if (materials.empty()) {
        return;
    }
    // Passing back the same slot 0 with other slots changed keeps the private copy, so material()
    // does not copy it again.
    if (materials.front() != _materials.front()) {
        _ownsMaterial = false;
    }
    _materials = std::move(materials);
}

Material& MeshRenderer::material() {
    MaterialPtr& slot = _materials.front();
    if (!_ownsMaterial) {
        // Copies through CurrentMaterial, so an empty slot yields an editable copy of the white
        // default.
        slot = std::make_shared<Material>(CurrentMaterial(0));
        slot->SetName(slot->name() + " (Instance)");
        _ownsMaterial = true;
    }
    return *slot;
}

int MeshRenderer::SlotOf(int subMesh) const {
    // With two materials, sub-mesh 5 uses slot 1; a negative index uses slot 0.
    return std::clamp(subMesh, 0, materialCount() - 1);
}

const Material& MeshRenderer::CurrentMaterial(int slot) const {
    const MaterialPtr& m = _materials[static_cast<std::size_t>(SlotOf(slot))];
    return m ? *m : DefaultMaterial();
}

Color MeshRenderer::EffectiveColor(int slot) const {
    // Tests whether the override is set, not its value, so a transparent black override still
    // wins.
    if (auto c = _block.GetColor(PropertyId::Color())) {
        return *c;
    }
    return CurrentMaterial(slot).color();
}

Color MeshRenderer::EffectiveEmission(int slot) const {
    if (auto c = _block.GetColor(PropertyId::EmissionColor())) {
        return *c;
    }
    // A material without an emission colour gives transparent black, which adds nothing to the lit
    // colour.
    return CurrentMaterial(slot).GetColor(PropertyId::EmissionColor());
}

bool MeshRenderer::Unlit(int slot) const {
    // Comes from the material alone; the property block has no say in it.
    return CurrentMaterial(slot).unlit();
}

void MeshRenderer::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
}

void MeshRenderer::OnDestroy() {
    // The flag makes a repeated call harmless, and the system is looked up with a null test in
    // case the world has none.
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

}  // namespace engine::render
