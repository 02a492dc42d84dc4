#pragma once

#include <array>

#include <glm/vec4.hpp>

#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

namespace Velto::Runeclash::UI {
class UpgradePanel;
}

// Builds the Upgrade tab's screen, named "Upgrade" and inactive, for a 1080 x 1920 canvas above the tab bar:
//   - the list ("MainUpgrades"): kTiles tiles ("CubeTile<n>", n from 1 in die order) in three columns in a
//     vertical scroll view, and the section of locked dice below them;
//   - the die page ("CubeStats"): era, "LVL n", the die preview between the arrows ("PrevCube",
//     "NextCube"), the cooldown row, the three unit buttons ("Unit1" to "Unit3"), the six faces, the
//     experience and the level-up button ("UpgradeButton") or the free level-up button ("FreeUpgrade");
//   - the unit page ("UnitStats"): name, description, icon, the statistic rows, the dots, the arrows
//     ("PrevUnit", "NextUnit"), the back button ("UnitBack") and the unit models, one per die, unit and era,
//     drawn over the screen by a camera of the over-UI layer.
class UpgradePanelTemplateBuilder {
public:
    static constexpr const char* kName = "Upgrade";
    static constexpr int kTiles = 12;
    static constexpr int kFaces = 6;
    static constexpr int kUnits = 3;
    static constexpr int kEras = 4;
    // The layer of the unit models and their camera's only one; the scene's cameras never look there.
    static constexpr int kModelLayer = 9;
    static constexpr int kModelSortingOrder = 5;
    // The model colour of each die id from 1: blue, green, purple, yellow, teal.
    static constexpr std::array<glm::vec4, 5> kModelColors = {
        glm::vec4{0.25f, 0.5f, 1.0f, 1.0f}, glm::vec4{0.3f, 0.85f, 0.35f, 1.0f},
        glm::vec4{0.7f, 0.35f, 0.95f, 1.0f}, glm::vec4{1.0f, 0.85f, 0.2f, 1.0f},
        glm::vec4{0.2f, 0.8f, 0.8f, 1.0f}};

    static engine::TemplateRef<Velto::Runeclash::UI::UpgradePanel> Build();
    // The template, instantiated under the parent (a canvas or a screen root); not injected.
    static Velto::Runeclash::UI::UpgradePanel& BuildUnder(engine::Transform& parent);
};
