#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {
namespace {

const Material& DefaultMaterial() {
    static const Material material("Default", kWhite);
    return material;
}

}  // namespace

MeshRenderer::MeshRenderer(PrimitiveType type, MaterialPtr material)
    : _mesh(PrimitiveMeshes::Get(type)), _material(std::move(material)) {}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _material(std::move(material)) {
    SetMesh(std::move(mesh));
}

void MeshRenderer::SetMesh(PrimitiveType type) {
    _mesh = PrimitiveMeshes::Get(type);
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = mesh ? std::move(mesh) : PrimitiveMeshes::Get(PrimitiveType::Box);
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& MeshRenderer::material() {
    if (!_ownsMaterial) {
        _material = std::make_shared<Material>(CurrentMaterial());
        _material->SetName(_material->name() + " (Instance)");
        _ownsMaterial = true;
    }
    return *_material;
}

const Material& MeshRenderer::CurrentMaterial() const {
    return _material ? *_material : DefaultMaterial();
}

Color MeshRenderer::EffectiveColor() const {
    if (auto c = _block.GetColor(PropertyId::Color())) {
        return *c;
    }
    return CurrentMaterial().color();
}

Color MeshRenderer::EffectiveEmission() const {
    if (auto c = _block.GetColor(PropertyId::EmissionColor())) {
        return *c;
    }
    return CurrentMaterial().GetColor(PropertyId::EmissionColor());
}

void MeshRenderer::Awake() {
    gameObject().world().Extension<RenderSystem>().Register(*this);
    _registered = true;
}

void MeshRenderer::OnDestroy() {
    if (_registered) {
        if (auto* system = gameObject().world().TryExtension<RenderSystem>()) {
            system->Unregister(*this);
        }
        _registered = false;
    }
}

}  // namespace engine::render
