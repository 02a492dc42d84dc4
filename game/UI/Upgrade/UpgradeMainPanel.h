#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/BasePanel.h"
#include "game/UI/Upgrade/CubeView.h"
#include "game/UI/Upgrade/UpgradeCollaborators.h"

namespace Velto::Runeclash::UI {

class CubeStatsPanel;

// The upgrade list: a tile per owned die, then the section of dice still locked, which moves up or down
// with the number of owned tiles (authored positions for up to 3, 6, 9 and more tiles).
class UpgradeMainPanel final : public BasePanel {
public:
    static constexpr std::size_t kSectionPositions = 4;

    // Authored.
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    std::vector<engine::Ref<CubeView>> _unlockCubes;
    std::vector<engine::Ref<CubeView>> _lockCubes;
    engine::Ref<engine::ui::RectTransform> _lockCubesContainer;
    engine::Ref<engine::ui::RectTransform> _lockCubesTittle;
    std::array<glm::vec2, kSectionPositions> _lockCubesTargetPositions{};
    std::array<glm::vec2, kSectionPositions> _lockCubesTittlePositions{};

    engine::Event<CubeView*> CubeButtonClicked;

    UIPanels PanelType() const override { return UIPanels::MainUpgrades; }

    // The collaborators and the die page (whose free level-ups the tiles mark). Throws std::logic_error
    // when there are fewer tiles or locked slots than dice.
    void Init(const UpgradeCollaborators& collaborators, CubeStatsPanel* cubeStatsPanel);
    void UpdateStats();
    void SetCanRewardUpgrade() { _isCanRewardUpgrade = true; }

    // The authored position index the locked section takes with that many owned tiles.
    static int SectionPosition(int ownedTiles);
    int CurrentSectionPosition() const { return _sectionPosition; }

    // For the tutorial.
    void ChangeScrollLockState(bool locked);
    void ChangeLockStateCubeView(bool interactable, int exceptionIndex);

    void OnDestroy() override;

private:
    void ShowTile(std::size_t index, std::shared_ptr<Data::DiceConfig> dice);

    UpgradeCollaborators _collaborators;
    CubeStatsPanel* _cubeStatsPanel = nullptr;
    bool _isCanRewardUpgrade = false;
    int _sectionPosition = 0;
    std::vector<engine::EventHandlerId> _clickHandlers;
};

}  // namespace Velto::Runeclash::UI
