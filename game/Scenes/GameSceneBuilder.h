#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Scene.h"
#include "game/Configs/GameBalance.h"
#include "game/Templates/CardsPanelLayout.h"
#include "game/Templates/EnvironmentTemplateBuilder.h"
#include "game/Templates/EraScreensLayout.h"
#include "game/Templates/SpellBookLayout.h"

// The game scene, at the build index after the bootstrap scene: its scope object with the level and players
// installers, the players container, the screens and the entry point.
class GameSceneBuilder {
public:
    static constexpr const char* kSceneName = "Game";

    // Throws std::invalid_argument when the balance is missing, or when the assets folder holds a card-panel
    // layout, a spell-book layout or an era-screens layout that cannot be read or is refused (none there: the
    // built-in ones).
    explicit GameSceneBuilder(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance,
                              const std::filesystem::path& assetsDir = {});

    // Off: the screens go without the lobby's tower, upgrade and shop screens, and the tab bar waits for the
    // first layout asked for (a battle without a window; see ShellTemplateBuilder::Build).
    void SetTabScreens(bool tabScreens) { _tabScreens = tabScreens; }

    void operator()(engine::Scene& scene) const;

private:
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> _balance;
    CardsPanelLayout _cardsPanelLayout;
    SpellBookLayout _spellBookLayout;
    EraScreensLayout _eraScreensLayout = EraScreensLayout::BuiltIn();
    EnvironmentTemplateBuilder::Scenery _scenery;
    bool _tabScreens = true;
};
