#pragma once

#include <string>

#include "game/Templates/CardsPanelLayout.h"
#include "game/Templates/EraScreensLayout.h"
#include "game/Templates/SpellBookLayout.h"

namespace engine {
class GameObject;
}

// The game scene's screens: an overlay canvas ("OverlayCanvas", for what sits above everything) and a camera
// canvas ("CameraCanvas", on the main camera) that the panels hang on, with the screen shell (UIHandler,
// on "UI") registering the battle screen and the card panel. Laid out for 1080 x 1920. The panels start
// hidden, so the screens cost nothing per frame until one is shown.
class ScreenRootBuilder {
public:
    static constexpr const char* kRootName = "UI";
    static constexpr const char* kOverlayCanvasName = "OverlayCanvas";
    static constexpr const char* kCameraCanvasName = "CameraCanvas";
    static constexpr const char* kBattlePanelName = "Battle";
    // The battle-speed selector on the battle screen, so that it announces the chosen speed each time the
    // screen shows after a round start; its button is "BattleSpeedButton".
    static constexpr const char* kBattleSpeedName = "BattleSpeed";
    static constexpr const char* kBattleSpeedButtonName = "BattleSpeedButton";

    // Builds into the active scene (call from a scene builder, after the main camera exists); returns the
    // root that carries the UIHandler. Without tabScreens the shell goes without the lobby's tower, upgrade
    // and shop screens, and its tab bar is not laid out at start (see ShellTemplateBuilder::Build).
    static engine::GameObject& Build(const CardsPanelLayout& layout, const std::string& pickClip,
                                     const SpellBookLayout& spellBookLayout = {},
                                     const EraScreensLayout& eraScreensLayout = EraScreensLayout::BuiltIn(),
                                     bool tabScreens = true);
};
