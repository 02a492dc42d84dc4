/*
 * Turns a die's configuration into icons, numbers and colours per face and shows them on preview
 * dice drawn into render textures. Round events switch _isBattle, which decides where BuildParams
 * takes its numbers from. ShowRawCube fills the first inactive preview, or a new one, and then
 * scales the screen image in. A preview stays taken while it is active; HideRawCubes deactivates
 * them all and so frees them for reuse.
 */
#include "game/ResultOwnerSystem/RawCubesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/Data/PlayerSave.h"
#include "game/Pool/PoolManager.h"
#include "game/ResultOwnerSystem/IRawCubeImage.h"
#include "game/ResultOwnerSystem/RawCube.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace ResultOwnerSystem {

void RawCubesController::Init(ResultOwnersContainer* board, Velto::Runeclash::Data::PlayerSave* playerSave,
                              Velto::GlobalGameEventBus* eventBus) {
    _board = board;
    _playerSave = playerSave;
    _cubeSpawnPositions.emplace_back(100.0f, 0.0f, 0.0f);
    // Subscribes only once, so a repeated Init does not make the handlers run twice per event. The
    // first bus is kept, and OnDestroy unsubscribes from that one.
    if (_eventBus == nullptr && eventBus != nullptr) {
        _eventBus = eventBus;
        _eventBus->SubscribeTo(Velto::GameEvent::RoundStarted, this, &RawCubesController::OnRoundStarted);
        _eventBus->SubscribeTo(Velto::GameEvent::RoundRequestRestart, this,
                               &RawCubesController::OnRoundRequestRestart);
    }
}

void RawCubesController::OnRoundStarted(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    _isBattle = true;
}

void RawCubesController::OnRoundRequestRestart(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    _isBattle = false;
}

RawCubeParams RawCubesController::BuildParams(const Velto::Runeclash::Data::DiceConfig& dice,
                                              const Velto::DiceUpgradeConfigBase* upgrade) const {
    RawCubeParams params;
    const int lvl = _playerSave != nullptr ? _playerSave->GetDiceUpgradeLvl(dice.Id) : 1;
    // Null when there is no upgrade or it is not a face card; in a battle the number then stays 1
    // unless the upgrade is of type Dice.
    const auto* sides = dynamic_cast<const Velto::DiceUpgradeSide*>(upgrade);
    for (int face = 0; face < dice.SideCount; ++face) {
        const Velto::Runeclash::Data::DiceUnit* unit = dice.GetUnitBySide(lvl, face);
        params.AddSprite(unit != nullptr ? unit->IconOnDice : std::string());
        engine::render::Color color = _defaultColor;
        int number = 1;
        // Outside a battle the upgrade plays no part: the configured counts are shown in the
        // default colour.
        if (!_isBattle || (upgrade != nullptr && upgrade->UpgradeType == Velto::UpgradeType::Dice)) {
            number = dice.GetSpawnCount(lvl, face);
        } else if (sides != nullptr) {
            number = _board != nullptr ? _board->GetSpawnCount(dice.Id, face) : 0;
            // Several picks of one face add up: a board count of 2 with picks of 1 and 2 on that
            // face shows 5 in the upgrade colour. Faces without a pick keep the board's count and
            // the default colour.
            for (const auto& [pickedFace, added] : sides->Picked) {
                if (pickedFace == face) {
                    number += added;
                    color = _upgradeColor;
                }
            }
        }
        params.AddColor(color);
        params.AddBorder(number);
    }
    return params;
}

RawCube& RawCubesController::CreateRawCube(int diceId) {
    // Takes effect only when Init has not run; after Init the row is always longer than the list
    // of previews.
    if (_cubeSpawnPositions.size() <= _rawCubes.size()) {
        _cubeSpawnPositions.emplace_back(100.0f, 0.0f, 0.0f);
    }
    const glm::vec3 position = _cubeSpawnPositions[_rawCubes.size()];
    RawCube& cube = PoolManager::GetPool(_rawCubePrefab, position);
    // Adds the place for the next preview one step past the last. After one Init the previews
    // stand at x 100, 125, 150 and so on.
    _cubeSpawnPositions.push_back(_cubeSpawnPositions.back() + _nextCubeSpawnPositionStep);
    cube.transform().SetParent(&transform(), true);
    cube.Id = diceId;
    _rawCubes.push_back(&cube);
    return cube;
}

void RawCubesController::ShowRawCube(const Velto::Runeclash::Data::DiceConfig& dice,
                                     const Velto::DiceUpgradeConfigBase* upgrade, IRawCubeImage& rawImage,
                                     const engine::render::RenderTexturePtr& renderTexture) {
    const RawCubeParams params = BuildParams(dice, upgrade);
    RawCube* cube = nullptr;
    for (RawCube* candidate : _rawCubes) {
        // Active previews are passed over because an image may still be showing their picture.
        if (!candidate->gameObject().activeSelf()) {
            cube = candidate;
            break;
        }
    }
    if (cube == nullptr) {
        // Without a template the call ends here and the image is left as it was.
        if (!_rawCubePrefab) {
            return;
        }
        cube = &CreateRawCube(dice.Id);
    }
    cube->gameObject().SetActive(true);
    cube->Init(dice.Material, params.Sprites, params.BorderValues, params.Colors, renderTexture);

    engine::Transform& image = rawImage.ImageTransform();
    image.gameObject().SetActive(true);
    rawImage.SetTexture(renderTexture);
    // Starts from nothing on every showing, also when the image was already at full size. OutBack
    // overshoots slightly before settling at 1, and running in real time lets it play while game
    // time stands still.
    image.SetLocalScale(glm::vec3(0.0f));
    engine::tween::ScaleTo(image, glm::vec3(1.0f), kImageScaleInDuration)
        .SetEase(engine::tween::Ease::OutBack)
        .SetUpdate(true);
}

void RawCubesController::HideRawCubes() {
    for (RawCube* cube : _rawCubes) {
        cube->gameObject().SetActive(false);
    }
}

void RawCubesController::OnDestroy() {
    // The bus holds handlers bound to this component, so they are removed before it goes.
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundStarted, this, &RawCubesController::OnRoundStarted);
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundRequestRestart, this,
                                   &RawCubesController::OnRoundRequestRestart);
    }
}

}  // namespace ResultOwnerSystem
