#pragma once

#include <any>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/render/RenderTexture.h"
#include "game/Utils/GameEvent.h"

namespace Velto {
class DiceConfigsController;
class DiceUpgradeConfigBase;
class GlobalGameEventBus;
}  // namespace Velto
namespace Velto::Runeclash {
class DiceBoardSpot;
}
namespace Velto::Runeclash::Data {
class DiceConfig;
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::Skills {
class SelectedSkillsManager;
}
class Player;

namespace ResultOwnerSystem {

class IRawCubeImage;
class RawCubesController;
class ResultOwner;

// The player's board: its spots, one die holder per die brought into play (made once per die and scene, then
// pooled between rounds), and the renderer of die previews. A die comes in through SpawnOwner and
// TryDiceRequest (a new-die card, or a test placing it directly), drops onto a free spot and from then on
// throws on its countdown; at the round's end every die slides off and its holder returns to the pool.
//
//   board.SpawnOwner(1);            // the holder of die 1, made or taken from the pool
//   roundData.AddDice(1);
//   board.TryDiceRequest(1);        // drops onto a free spot (1 s), then counts down
class ResultOwnersContainer final : public engine::Component, public engine::di::IInjectable {
public:
    ResultOwnersContainer() = default;

    // Runs the injection method below (its collaborators are resolved where they are complete).
    void InjectFrom(engine::di::Container& container) override;

    void Construct(Velto::Runeclash::Data::GameBalance* balance,
                   Velto::DiceConfigsController* diceConfigsController, Velto::GlobalGameEventBus* eventBus,
                   Velto::Runeclash::Data::PlayerSave* playerSave);
    // The round's selected skills (optional): the Cooldown skill shortens a newly made holder's interval.
    void SetSelectedSkillsManager(Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skills) {
        _selectedSkillsManager = skills;
    }

    // Once, by the entry point: every spot free, and free again (holding no die) at each restart request.
    void Init(Player* player);
    // Brings the holder of a die into play; nothing for a die id without a template. A holder still sliding
    // off from the last round is closed at once and reused.
    void SpawnOwner(int diceId);
    // Sends the first holder of that die to a free spot; nothing when no holder has that id.
    void TryDiceRequest(int diceId);
    // The drop onto a free spot. With no spot free the request is refused and the holder goes back to the
    // pool.
    void DiceRequest(ResultOwner& owner);
    void TryDiceReceive(int diceId);
    // The die has landed: rest pose on its spot, open, shown, counting down.
    void DiceReceive(ResultOwner& owner);
    // A free preferred spot when there is one, else any free spot, chosen uniformly; none when all are taken.
    Velto::Runeclash::DiceBoardSpot* GetFreeSpot();
    // Every die on the board slides off; OwnerCountForBattle is 0 at once.
    void DeactivateOwners();
    const std::vector<ResultOwner*>& GetResultOwners() const { return _resultOwners; }
    ResultOwner* GetOwner(int id) const;
    // The current count of a face of the first holder of that die; 0 when no holder has that id.
    int GetSpawnCount(int diceId, int index) const;
    // Only for a die among the dice configurations.
    void ShowRawCube(const Velto::Runeclash::Data::DiceConfig& dice, IRawCubeImage& rawImage,
                     const engine::render::RenderTexturePtr& renderTexture,
                     const Velto::DiceUpgradeConfigBase* upgrade);
    void HideRawCubes();
    void SpawnDebugDices(int /*count*/) {}

    const std::vector<Velto::Runeclash::DiceBoardSpot*>& Spots() const { return _spots; }
    int OwnerCountForBattle() const { return _ownerCountForBattle; }
    Player* GetPlayer() const { return _player; }
    RawCubesController* RawCubes() const { return _rawCubesController; }

    void OnDestroy() override;

    // One holder template per die, with the die id its ResultOwnerConfig carries.
    struct OwnerPrefab {
        int DiceId = 0;
        engine::TemplateRef<ResultOwner> Template;
    };

    // Authored.
    std::vector<OwnerPrefab> _resultOwnerPrefabs;
    std::vector<Velto::Runeclash::DiceBoardSpot*> _spots;
    glm::vec3 _spawnPosition{0.0f, 0.0f, -30.0f};
    RawCubesController* _rawCubesController = nullptr;

private:
    void OnRoundRequestRestart(Velto::GameEvent e, const std::any& payload);
    void FreeAllSpots();
    void ApplyCooldownSkill(ResultOwner& owner);

    std::vector<ResultOwner*> _resultOwners;
    struct Listener {
        engine::Ref<ResultOwner> owner;
        engine::EventHandlerId handler;
    };
    std::vector<Listener> _requestedHandlers;
    Player* _player = nullptr;
    int _ownerCountForBattle = 0;
    bool _subscribed = false;
    Velto::Runeclash::Data::GameBalance* _balance = nullptr;
    Velto::DiceConfigsController* _diceConfigsController = nullptr;
    Velto::GlobalGameEventBus* _eventBus = nullptr;
    Velto::Runeclash::Data::PlayerSave* _playerSave = nullptr;
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkillsManager = nullptr;
};

}  // namespace ResultOwnerSystem
