#include "game/Scenes/GameSceneBuilder.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/SceneContext.h"
#include "game/Installers/LevelInstaller.h"
#include "game/Installers/PlayersInstaller.h"
#include "game/Level/EntryPoint.h"
#include "game/Scenes/RoundPlayersStandIn.h"

GameSceneBuilder::GameSceneBuilder(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance)
    : _balance(std::move(balance)) {
    if (_balance == nullptr) {
        throw std::invalid_argument("GameSceneBuilder needs the balance");
    }
}

void GameSceneBuilder::operator()(engine::Scene& scene) const {
    auto& players = scene.CreateGameObject("PlayersContainer").AddComponent<RoundPlayersStandIn>();

    engine::GameObject& context = scene.CreateGameObject("SceneContext");
    context.AddComponent<engine::di::SceneContext>();
    context.AddComponent<LevelInstaller>().SetRoundRewardConfig(_balance->RoundReward);
    context.AddComponent<PlayersInstaller>().SetPlayersContainer(&players);

    scene.CreateGameObject("EntryPoint").AddComponent<EntryPoint>();
}
