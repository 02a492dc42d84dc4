#pragma once

#include <array>
#include <string>

#include "engine/core/Template.h"
#include "game/Templates/EraScreensLayout.h"

namespace engine {
class GameObject;
}
namespace Velto::Runeclash::UI {
class UIHandler;
}

// Builds the screen shell's widgets, named "Shell" (a rectangle stretched over its canvas), laid out for a
// 1080 x 1920 canvas, in drawing order: the screens (the lobby "Lobby" with its "BattleButton", built from
// the layout; the tab screens; win, lose and end reward stand-ins, each with a "Continue" button; the era
// change "TransitionAge" with its "Continue" and the "NEW AGE" window; the experience strip), the bottom tab
// bar "Switcher" (five tabs in tab-kind order, each with its icon, label and badge), the settings button
// "SettingsButton", and the settings screen "Settings" with its rows and "Close" button. Every screen starts
// hidden; the tab bar and the settings button start shown.
class ShellTemplateBuilder {
public:
    static constexpr const char* kName = "Shell";
    static constexpr const char* kSwitcherName = "Switcher";
    static constexpr const char* kRowName = "Tabs";
    static constexpr const char* kSettingsButtonName = "SettingsButton";
    static constexpr const char* kSettingsName = "Settings";
    static constexpr const char* kLobbyName = "Lobby";
    static constexpr const char* kBattleButtonName = "BattleButton";
    static constexpr const char* kContinueName = "Continue";
    static constexpr const char* kCloseName = "Close";
    // The tab screens besides the lobby and the spell book.
    static constexpr const char* kTowerName = "Tower";
    static constexpr const char* kUpgradeName = "Upgrade";
    // The tab objects, by tab kind.
    static constexpr std::array<const char*, 5> kTabNames = {"TabTower", "TabSkillBook", "TabBattle",
                                                             "TabUpgrade", "TabShop"};

    // The bar's sizes: its height, and the tab widths on a 720-wide bar (four default tabs and the pressed
    // one fill it).
    static constexpr float kBarHeight = 220.0f;
    static constexpr float kDefaultTabWidth = 130.0f;
    static constexpr float kClickedTabWidth = 200.0f;
    // Tab backgrounds: the current tab's, the others'; icons (the same glyph serves both sizes) and the lock.
    static constexpr const char* kEnableBackSprite = "RoundedPanel";
    static constexpr const char* kDisableBackSprite = "RoundedOutline";
    static constexpr const char* kLockSprite = "Icon/lock";
    static constexpr std::array<const char*, 5> kIconSprites = {"Icon/shield", "Icon/book", "Icon/crosshairs",
                                                                "Icon/level-up", "Icon/shop"};
    static constexpr const char* kSettingsDefaultSprite = "Icon/cog";
    static constexpr const char* kSettingsPauseSprite = "Icon/pause";

    // Without tabScreens the tower, upgrade and shop screens are left out and the tab bar is not laid out at
    // start (it is sized at the first layout asked for): a battle played without a window, which never leaves
    // the battle for the lobby's tabs, has no use for either.
    static engine::Template Build(const EraScreensLayout& layout = EraScreensLayout::BuiltIn(),
                                  bool tabScreens = true);
    // Fills the shell's links and registry from a built tree, as a scene's authored links would be: the
    // screens shown by type are registered, the tab screens (when the tree has them), the settings screen,
    // the experience strip, the tab bar and the settings button linked. Throws std::logic_error when the
    // tree lacks one of them.
    static void Link(engine::GameObject& shell, Velto::Runeclash::UI::UIHandler& handler);
};
