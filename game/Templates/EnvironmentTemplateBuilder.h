#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {
class Template;
}

// The battlefield scenery "EnvironmentMain": the floor "Floor" (two slots: 0 the rim around the field, 1 the
// field under both towers) and the haze "Fog" far beyond the enemy tower, with an EnvironmentSwitcher on the
// root holding each era's floor and fog materials. The looks are authored in
// assets/environment/environment_main.json.
class EnvironmentTemplateBuilder {
public:
    static constexpr const char* kName = "EnvironmentMain";
    static constexpr const char* kFile = "environment/environment_main.json";
    static constexpr const char* kFloorName = "Floor";
    static constexpr const char* kFogName = "Fog";
    static constexpr int kFloorSlots = 2;
    static constexpr engine::render::Color kRimColor{0.24f, 0.2f, 0.16f, 1.0f};
    // The field's size along x and z (its centre halfway between the towers), the rim's width around it.
    static constexpr float kFieldWidth = 80.0f;
    static constexpr float kFieldLength = 110.0f;
    static constexpr float kRimWidth = 8.0f;

    struct Look {
        std::string name;
        engine::render::Color color;
    };
    struct Scenery {
        int floorSlot = 1;
        std::vector<Look> floors;
        std::vector<Look> fogs;
    };

    // The authored looks; without an assets folder or the file, the built-in ones. A file that cannot be
    // read, a slot that is not one of the floor's, an empty list or a colour out of 0..1 is refused with
    // std::invalid_argument naming the file and the field.
    static Scenery LoadFromAssets(const std::filesystem::path& assetsDir);
    static Scenery BuiltIn();

    static engine::Template Build(const Scenery& scenery);
    // Registers the template under kName in the resources.
    static void Register(const Scenery& scenery);
};
