/*
 * Turns named colours into a registered scene template: a flat floor with two material slots, an
 * upright haze quad and an EnvironmentSwitcher that receives the materials. Data goes from
 * LoadFromAssets or BuiltIn into a Scenery, and from there through Build, which Register calls.
 * Build makes the meshes and materials once and captures them by value, so the objects set up by
 * the template's function share them. The first floor and the first fog are the ones put on the
 * renderers, so the order of both lists matters.
 */
#include "game/Templates/EnvironmentTemplateBuilder.h"

#include <memory>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Level/EnvironmentSwitcher.h"
#include "game/Templates/AuthoredJsonFile.h"

namespace {

using engine::render::Mesh;

// Just below the board's top and the units' feet, so nothing on the field sinks into it.
constexpr float kFloorHeight = -0.02f;
// The haze stands beyond the far end of the field, from below the floor to above the towers.
constexpr float kFogDistance = 62.0f;
constexpr float kFogWidth = 240.0f;
constexpr float kFogBottom = -1.0f;
constexpr float kFogTop = 14.0f;

// Quads (x0, z0, x1, z1) on the floor's plane, facing up.
void AddFlatQuad(std::vector<Mesh::Vertex>& vertices, std::vector<std::uint32_t>& indices, float x0, float z0,
                 float x1, float z1) {
    // Indices count from the vertices already in the buffer, so quads can be appended one after
    // another: the second quad starts at vertex 4 and its first triangle is 4, 6, 5.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    for (const glm::vec3& p : {glm::vec3(x0, 0.0f, z0), glm::vec3(x1, 0.0f, z0), glm::vec3(x1, 0.0f, z1),
                               glm::vec3(x0, 0.0f, z1)}) {
        vertices.push_back({p, up});
    }
    // With x0 < x1 and z0 < z1, the cross product of each triangle's edges points to +y, the same
    // way as the stored normal. Swapping x0 and x1 alone would turn the winding over.
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) {
        indices.push_back(first + i);
    }
}

std::shared_ptr<const Mesh> FloorMesh() {
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // With the current sizes w = 40, l = 55 and r = 8, so the floor reaches from -48 to 48 in x
    // and from -63 to 63 in z. The first two strips take the corners and the side strips stop at
    // the field's ends, so no two quads overlap.
    const float w = EnvironmentTemplateBuilder::kFieldWidth / 2.0f;
    const float l = EnvironmentTemplateBuilder::kFieldLength / 2.0f;
    const float r = EnvironmentTemplateBuilder::kRimWidth;
    // Slot 0: the rim, four strips around the field.
    AddFlatQuad(vertices, indices, -w - r, -l - r, w + r, -l);
    AddFlatQuad(vertices, indices, -w - r, l, w + r, l + r);
    AddFlatQuad(vertices, indices, -w - r, -l, -w, l);
    AddFlatQuad(vertices, indices, w, -l, w + r, l);
    // Slots are ranges of one index list, given as start and count, so the rim quads must all be
    // added before the field. Four strips of 6 indices give rim = 24 and the single field quad
    // gives 6, hence {0, 24} and {24, 6}.
    const auto rim = static_cast<std::uint32_t>(indices.size());
    // Slot 1: the field.
    AddFlatQuad(vertices, indices, -w, -l, w, l);
    const auto field = static_cast<std::uint32_t>(indices.size()) - rim;
    return std::make_shared<const Mesh>("EnvironmentFloor", engine::render::PrimitiveType::Custom,
                                        std::move(vertices), std::move(indices),
                                        std::vector<Mesh::SubMesh>{{0, rim}, {rim, field}});
}

// The height is built into the vertices, from -1 to 14, so the object carrying this mesh is moved
// along z only.
std::shared_ptr<const Mesh> FogMesh() {
    const float w = kFogWidth / 2.0f;
    const glm::vec3 back{0.0f, 0.0f, -1.0f};  // facing the cameras
    std::vector<Mesh::Vertex> vertices{{{-w, kFogBottom, 0.0f}, back},
                                       {{w, kFogBottom, 0.0f}, back},
                                       {{w, kFogTop, 0.0f}, back},
                                       {{-w, kFogTop, 0.0f}, back}};
    return std::make_shared<const Mesh>("EnvironmentFog", engine::render::PrimitiveType::Custom,
                                        std::move(vertices), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

// Stops at the first bad entry and reports its full path, such as Fogs[2].Color[3].
std::vector<EnvironmentTemplateBuilder::Look> ReadLooks(const nlohmann::json& json, const std::string& file,
                                                        const std::string& key, bool withAlpha) {
    const nlohmann::json& list = AuthoredJsonFile::Field(json, key, file, key);
    if (!list.is_array() || list.empty()) {
        AuthoredJsonFile::Fail(file, key, list, "must list at least one look");
    }
    std::vector<EnvironmentTemplateBuilder::Look> looks;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = key + "[" + std::to_string(i) + "]";
        // Alpha starts at 1 and keeps that value when only three channels are read, as for the
        // floors.
        EnvironmentTemplateBuilder::Look look{"", {0.0f, 0.0f, 0.0f, 1.0f}};
        look.name = AuthoredJsonFile::Text(AuthoredJsonFile::Field(list[i], "Name", file, at + ".Name"), file,
                                           at + ".Name");
        const nlohmann::json& color = AuthoredJsonFile::Field(list[i], "Color", file, at + ".Color");
        const std::size_t channels = withAlpha ? 4 : 3;
        if (!color.is_array() || color.size() != channels) {
            AuthoredJsonFile::Fail(file, at + ".Color", color,
                                   withAlpha ? "must be [r, g, b, a]" : "must be [r, g, b]");
        }
        for (std::size_t c = 0; c < channels; ++c) {
            const std::string field = at + ".Color[" + std::to_string(c) + "]";
            const float v = AuthoredJsonFile::Number(color[c], file, field, 0.0f);
            // Exactly 1 passes; a channel written on a 0 to 255 scale, such as 128, is refused.
            if (v > 1.0f) {
                AuthoredJsonFile::Fail(file, field, color[c], "is above 1");
            }
            look.color[static_cast<int>(c)] = v;
        }
        looks.push_back(look);
    }
    return looks;
}

}  // namespace

EnvironmentTemplateBuilder::Scenery EnvironmentTemplateBuilder::BuiltIn() {
    Scenery scenery;
    scenery.floorSlot = 1;
    scenery.floors = {{"FloorAncient", {0.36f, 0.55f, 0.3f, 1.0f}}};
    scenery.fogs = {{"FogAncient", {0.8f, 0.9f, 0.95f, 0.45f}}};
    return scenery;
}

EnvironmentTemplateBuilder::Scenery EnvironmentTemplateBuilder::LoadFromAssets(
    const std::filesystem::path& assetsDir) {
    std::error_code error;
    const std::filesystem::path path = assetsDir / kFile;
    // The error_code overload returns false on a failed lookup and does not throw, so a path that
    // cannot be examined also ends in the built-in looks. A file that exists but holds bad content
    // gets no such fallback.
    if (assetsDir.empty() || !std::filesystem::exists(path, error)) {
        return BuiltIn();
    }
    const std::string file = path.string();
    const nlohmann::json json = AuthoredJsonFile::Read(path);
    Scenery scenery;
    const nlohmann::json& slot = AuthoredJsonFile::Field(json, "FloorSlot", file, "FloorSlot");
    // The type test comes first: 1.0 is refused although get<int> would turn it into 1. The
    // integer 2 is refused because the slots are 0 and 1.
    if (!slot.is_number_integer() || slot.get<int>() < 0 || slot.get<int>() >= kFloorSlots) {
        AuthoredJsonFile::Fail(file, "FloorSlot", slot,
                               "is not one of the floor's " + std::to_string(kFloorSlots) + " slots");
    }
    scenery.floorSlot = slot.get<int>();
    scenery.floors = ReadLooks(json, file, "Floors", false);
    scenery.fogs = ReadLooks(json, file, "Fogs", true);
    return scenery;
}

engine::Template EnvironmentTemplateBuilder::Build(const Scenery& scenery) {
    // Checked here too because a Scenery can be filled in by hand, and the number indexes the
    // slots vector below.
    if (scenery.floorSlot < 0 || scenery.floorSlot >= kFloorSlots) {
        throw std::invalid_argument("EnvironmentMain: floor slot " + std::to_string(scenery.floorSlot) +
                                    " is not one of the floor's " + std::to_string(kFloorSlots) + " slots");
    }
    auto floorMesh = FloorMesh();
    auto fogMesh = FogMesh();
    auto rim = std::make_shared<engine::render::Material>("FloorRim", kRimColor);
    std::vector<engine::render::MaterialPtr> floors;
    for (const Look& look : scenery.floors) {
        floors.push_back(std::make_shared<engine::render::Material>(look.name, look.color));
    }
    std::vector<engine::render::MaterialPtr> fogs;
    for (const Look& look : scenery.fogs) {
        auto fog = std::make_shared<engine::render::Material>(look.name, look.color);
        fog->SetUnlit(true);
        fogs.push_back(std::move(fog));
    }
    // A local copy lets the lambda capture one int; naming scenery inside it would copy the whole
    // struct into the template.
    const int slot = scenery.floorSlot;
    return engine::Template(kName, [=](engine::GameObject& root) {
        engine::GameObject& floor = root.CreateChild(kFloorName);
        floor.transform().SetLocalPosition({0.0f, kFloorHeight, 0.0f});
        auto& floorRenderer = floor.AddComponent<engine::render::MeshRenderer>(floorMesh, rim);
        // Both slots start as the rim and the chosen one is replaced, so slot 1 gives {rim, first
        // floor}. With no floors both stay rim.
        std::vector<engine::render::MaterialPtr> slots(kFloorSlots, rim);
        if (!floors.empty()) {
            slots[static_cast<std::size_t>(slot)] = floors.front();
        }
        floorRenderer.SetSharedMaterials(slots);
        engine::GameObject& fog = root.CreateChild(kFogName);
        // At z = 62 the haze stands past the field's end at 55 and just inside the rim's outer
        // edge at 63.
        fog.transform().SetLocalPosition({0.0f, 0.0f, kFogDistance});
        // An empty fog list leaves this renderer with a null material.
        fog.AddComponent<engine::render::MeshRenderer>(fogMesh, fogs.empty() ? nullptr : fogs.front());
        auto& switcher = root.AddComponent<EnvironmentSwitcher>();
        switcher._floor = &floorRenderer;
        switcher._fog = fog.GetComponent<engine::render::MeshRenderer>();
        // This is the floor's material slot, not a position in the two material lists.
        switcher._index = slot;
        switcher._materials = floors;
        switcher._materialsFog = fogs;
    });
}

void EnvironmentTemplateBuilder::Register(const Scenery& scenery) {
    // Build runs before the registration call, so a bad slot throws and nothing is registered.
    engine::Resources::Register<engine::Template>(kName, Build(scenery));
}
