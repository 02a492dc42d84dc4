#include "app/game/ArenaCommand.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/Arena/ArenaConfig.h"
#include "game/Arena/ArenaController.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameApp.h"
#include "game/Pool/PoolManager.h"
#include "game/SceneLoader/SceneLoader.h"
#include "game/Scenes/ArenaSceneBuilder.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IHealth.h"

namespace runeclash {

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The arena's spell book is not the player's: a save of its own, removed at the end.
class ThrowAwaySave {
public:
    ThrowAwaySave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runeclash-arena-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder for the arena's save");
        }
        _path = pattern;
    }
    ~ThrowAwaySave() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ThrowAwaySave(const ThrowAwaySave&) = delete;
    ThrowAwaySave& operator=(const ThrowAwaySave&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

ArenaController* FindController(engine::World& world) {
    engine::Scene* scene = world.Scenes().GetSceneByName(ArenaSceneBuilder::kSceneName);
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* found = root->GetComponentInChildren<ArenaController>(true)) {
            return found;
        }
    }
    return nullptr;
}

nlohmann::json Health(const engine::Ref<MainTower>& tower) {
    const MainTower* t = tower.Get();
    if (t == nullptr || t->Health() == nullptr) {
        return nullptr;
    }
    return t->Health()->CurrentHealth();
}

}  // namespace

int ArenaCommand::Run(const Options& options, std::ostream& out, std::ostream& err) {
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance;
    ArenaConfig config;
    const std::filesystem::path file =
        options.arenaFile.empty() ? options.assetsDir / ArenaConfig::kFile : options.arenaFile;
    try {
        balance = Velto::Runeclash::Data::BalanceLoader(
                      Velto::Runeclash::Data::BalanceLoader::DirectoryReader(options.assetsDir))
                      .Load();
        config = ArenaConfig::Load(file, *balance);
    } catch (const std::exception& error) {
        err << "error: " << error.what() << "\n";
        return 2;
    }
    try {
        const ThrowAwaySave save;
        PoolManager::ClearPool();
        engine::WorldOptions worldOptions;
        worldOptions.seed = options.seed;
        engine::World world(worldOptions);
        GameApp app(world);
        struct PoolClearer {
            ~PoolClearer() { PoolManager::ClearPool(); }
        } const clearPoolAtTheEnd;
        GameApp::Options appOptions;
        appOptions.balance = balance;
        appOptions.dataDir = save.path();
        appOptions.assetsDir = options.assetsDir;
        app.Boot(appOptions);
        const int arena = world.Scenes().AddToBuildList(
            ArenaSceneBuilder::kSceneName, ArenaSceneBuilder(balance, config, options.assetsDir));
        // The game scene loads behind the splash first (its start-up readies the project's services); the
        // arena then takes its place.
        const long maxFrames = static_cast<long>(options.seconds / kDt) + 1200;
        long frame = 0;
        for (; frame < maxFrames && app.GameSceneContainer() == nullptr; ++frame) {
            world.Step(kDt);
        }
        world.Step(kDt);
        app.ProjectContainer().Resolve<SceneLoader>().LoadingScene(arena);
        ArenaController* controller = nullptr;
        for (; frame < maxFrames && controller == nullptr; ++frame) {
            world.Step(kDt);
            controller = FindController(world);
        }
        if (controller == nullptr) {
            throw std::runtime_error("the arena scene did not load");
        }
        const float start = engine::Time::time();
        while (!controller->Winner() && engine::Time::time() - start < options.seconds) {
            world.Step(kDt);
        }
        nlohmann::json result;
        result["winner"] = controller->Winner()
                               ? nlohmann::json(*controller->Winner() == PlayerType::Blue ? "Blue" : "Red")
                               : nlohmann::json(nullptr);
        result["seconds"] = engine::Time::time() - start;
        result["waves"] = {{"Blue", controller->WavesSent(PlayerType::Blue)},
                           {"Red", controller->WavesSent(PlayerType::Red)}};
        result["towerHealth"] = {{"Blue", Health(controller->_playerTower)},
                                 {"Red", Health(controller->_enemyTower)}};
        result["unitsAlive"] = {{"Blue", controller->LivingUnits(PlayerType::Blue)},
                                {"Red", controller->LivingUnits(PlayerType::Red)}};
        out << result.dump() << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "error: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace runeclash
