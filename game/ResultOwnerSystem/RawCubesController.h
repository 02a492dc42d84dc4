#pragma once

#include <any>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Color.h"
#include "engine/render/RenderTexture.h"
#include "game/ResultOwnerSystem/RawCubeParams.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class DiceUpgradeConfigBase;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash::Data {
class DiceConfig;
class PlayerSave;
}  // namespace Velto::Runeclash::Data

namespace ResultOwnerSystem {

class IRawCubeImage;
class RawCube;
class ResultOwnersContainer;

// The die previews of the screens (cards, upgrade pages, spell book, end reward): one preview die per die,
// made once and reused, placed far off the battlefield in a row.
class RawCubesController final : public engine::Component {
public:
    static constexpr float kImageScaleInDuration = 0.5f;

    RawCubesController() = default;

    void Init(ResultOwnersContainer* board, Velto::Runeclash::Data::PlayerSave* playerSave,
              Velto::GlobalGameEventBus* eventBus);
    // Builds the per-face parameters, readies a preview die and shows it in the image (scaled in over 0.5 s
    // of real time).
    void ShowRawCube(const Velto::Runeclash::Data::DiceConfig& dice,
                     const Velto::DiceUpgradeConfigBase* upgrade, IRawCubeImage& rawImage,
                     const engine::render::RenderTexturePtr& renderTexture);
    void HideRawCubes();
    // The faces' icons, colours and numbers: configured counts outside a battle; in a battle the board die's
    // counts plus a face card's additions (in the upgrade colour), configured counts for a new-die card, 1
    // for any other card.
    RawCubeParams BuildParams(const Velto::Runeclash::Data::DiceConfig& dice,
                              const Velto::DiceUpgradeConfigBase* upgrade) const;

    bool IsBattle() const { return _isBattle; }
    const std::vector<RawCube*>& RawCubes() const { return _rawCubes; }

    void OnDestroy() override;

    // Authored.
    engine::TemplateRef<RawCube> _rawCubePrefab;
    engine::render::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::render::Color _upgradeColor{0.0f, 1.0f, 0.0f, 1.0f};

private:
    void OnRoundStarted(Velto::GameEvent e, const std::any& payload);
    void OnRoundRequestRestart(Velto::GameEvent e, const std::any& payload);
    RawCube& CreateRawCube(int diceId);

    ResultOwnersContainer* _board = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
    Velto::GlobalGameEventBus* _eventBus = nullptr;
    bool _isBattle = false;
    std::vector<glm::vec3> _cubeSpawnPositions;
    glm::vec3 _nextCubeSpawnPositionStep{25.0f, 0.0f, 0.0f};
    std::vector<RawCube*> _rawCubes;
};

}  // namespace ResultOwnerSystem
