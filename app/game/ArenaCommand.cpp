/*
 * Plays one arena fight from an authored config and writes its outcome as a line of JSON. Run
 * loads the balance and the fight's config, then builds a world and a game over a temporary save
 * folder, boots the game and registers the arena scene. Then either RunInWindow drives the frames
 * through the window's callback or Run steps the world itself. Both wait for the game scene, ask
 * SceneLoader for the arena, poll FindController until the scene is up, and time the fight from
 * that moment. Result then reads the controller, so it must run before the world goes.
 */
#include "app/game/ArenaCommand.h"

#include "app/game/ScreenPointPrinter.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/Arena/ArenaConfig.h"
#include "game/Arena/ArenaController.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameApp.h"
#include "game/Pool/PoolManager.h"
#include "game/SceneLoader/SceneLoader.h"
#include "game/Scenes/ArenaSceneBuilder.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Unit.h"

namespace runeclash {

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrameRate = 60;
constexpr glm::vec3 kTowerWallPoint = ScreenPointPrinter::kTowerWallPoint;

// The arena's spell book is not the player's: a save of its own, removed at the end.
class ThrowAwaySave {
public:
    ThrowAwaySave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runeclash-arena-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in pattern itself, so pattern must be a
        // writable string and holds the real path only after the call.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder for the arena's save");
        }
        _path = pattern;
    }
    ~ThrowAwaySave() {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    ThrowAwaySave(const ThrowAwaySave&) = delete;
    ThrowAwaySave& operator=(const ThrowAwaySave&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Null is an ordinary answer while the scene is loading, so callers ask again after a frame and
// give up by their own frame limit.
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

// A tower that is gone, or has no health object, becomes JSON null rather than 0; the nullptr
// returned here converts to that.
nlohmann::json Health(const engine::Ref<MainTower>& tower) {
    const MainTower* t = tower.Get();
    if (t == nullptr || t->Health() == nullptr) {
        return nullptr;
    }
    return t->Health()->CurrentHealth();
}

nlohmann::json Result(const ArenaController& controller, float seconds) {
    nlohmann::json result;
    // Both branches are wrapped in json because a string and a null have no common type for the
    // conditional. Winner() is dereferenced only once it is known to hold a value, so a fight that
    // ran out of time gives null.
    result["winner"] = controller.Winner()
                           ? nlohmann::json(*controller.Winner() == PlayerType::Blue ? "Blue" : "Red")
                           : nlohmann::json(nullptr);
    result["seconds"] = seconds;
    result["waves"] = {{"Blue", controller.WavesSent(PlayerType::Blue)},
                       {"Red", controller.WavesSent(PlayerType::Red)}};
    result["towerHealth"] = {{"Blue", Health(controller._playerTower)},
                             {"Red", Health(controller._enemyTower)}};
    result["unitsAlive"] = {{"Blue", controller.LivingUnits(PlayerType::Blue)},
                            {"Red", controller.LivingUnits(PlayerType::Red)}};
    return result;
}

// Where the arena's camera puts each tower and unit on the screen, as the game prints them.
void PrintScene(std::ostream& out, const ArenaController* controller) {
    const engine::render::Camera* camera = engine::render::Camera::main();
    if (camera == nullptr || controller == nullptr) {
        return;
    }
    const ScreenPointPrinter printer(out, *camera);
    const auto print = [&](std::string_view what, const glm::vec3& at) { printer.Print(what, at); };
    const auto tower = [&](const char* what, const char* unitsAs, const MainTower* t) {
        if (t == nullptr) {
            return;
        }
        print(what, t->transform().position() + kTowerWallPoint);
        for (const Unit* unit : t->Units()) {
            // A unit without a "Model/Body" child is printed at its own root position instead.
            const engine::Transform* body = unit->transform().Find("Model/Body");
            print(unitsAs, body != nullptr ? body->position() : unit->transform().position());
        }
    };
    tower("PlayerTower", "BlueUnit", controller->_playerTower.Get());
    tower("EnemyTower", "RedUnit", controller->_enemyTower.Get());
    out << std::flush;
}

// The dummy video driver opens no window that shows anything: treat it as no display at all.
std::optional<std::string> DummyVideo() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0) {
        return std::string("the video driver is \"dummy\"");
    }
    return std::nullopt;
}

// The same steps as headless, one a frame: the arena is asked for a frame after the game scene is there,
// and the fight runs until a tower falls, the time runs out, the window closes or the screenshot is taken.
int RunInWindow(engine::platform::Application& window, engine::World& world, GameApp& game, int arena,
                long maxFrames, const ArenaCommand::Options& options, std::ostream& out, std::ostream& err) {
    // The two lambdas below capture this by reference: the frame callback fills it in, and the
    // screenshot handler sees the value of that moment. A screenshot taken before the arena is up
    // therefore prints no points.
    ArenaController* controller = nullptr;
    auto& screenshots = world.Extension<engine::render::RenderSystem>().screenshotTaken();
    const engine::EventHandlerId printer = screenshots.Add([&](const std::string& path, bool saved) {
        out << (saved ? "Screenshot saved to " : "Screenshot failed: ") << path << " at frame "
            << window.framesRun() + 1 << "\n";
        PrintScene(out, controller);
    });
    long frame = 0;
    int framesWithGame = 0;
    bool arenaAsked = false;
    float start = 0.0f;
    window.Run([&] {
        // Loading frames need not stay on the screen.
        window.SetPaced(controller != nullptr);
        // Once the arena is found, only the winner and the game time end the fight; the frame
        // limit below covers loading alone.
        if (controller != nullptr) {
            return !controller->Winner() && engine::Time::time() - start < options.seconds;
        }
        if (++frame > maxFrames) {
            return false;
        }
        if (!arenaAsked) {
            // The post-increment lets one frame pass: the first frame that sees the game scene
            // compares 0 and waits, the second compares 1 and asks for the arena. While the
            // container is null the count does not move.
            if (game.GameSceneContainer() != nullptr && framesWithGame++ >= 1) {
                game.ProjectContainer().Resolve<SceneLoader>().LoadingScene(arena);
                arenaAsked = true;
            }
            return true;
        }
        controller = FindController(world);
        if (controller != nullptr) {
            // Starting the clock here keeps loading time out of both the time limit and the
            // reported seconds.
            start = engine::Time::time();
        }
        return true;
    });
    // The handler refers to locals of this function, so it must be gone before they are, on the
    // failing path too.
    screenshots.Remove(printer);
    if (controller == nullptr) {
        err << "error: "
            << (frame > maxFrames ? "the arena scene did not load"
                                  : "the window closed before the arena loaded")
            << "\n";
        return 1;
    }
    out << Result(*controller, engine::Time::time() - start).dump() << "\n";
    return 0;
}

}  // namespace

// Returns 2 when the balance or arena file cannot be used, 1 when booting, loading or playing
// fails, and 0 once a result is printed, even one without a winner.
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
        // Declaration order matters, as destruction runs backwards: the window goes first, then
        // the pool is cleared while game and world still exist, then game and world go, and the
        // save folder is removed last.
        const ThrowAwaySave save;
        PoolManager::ClearPool();
        engine::WorldOptions worldOptions;
        worldOptions.seed = options.seed;
        engine::World world(worldOptions);
        GameApp game(world);
        struct PoolClearer {
            ~PoolClearer() { PoolManager::ClearPool(); }
        } const clearPoolAtTheEnd;
        GameApp::Options appOptions;
        appOptions.balance = balance;
        appOptions.dataDir = save.path();
        appOptions.assetsDir = options.assetsDir;
        // The window opens before the game boots, so that what the scenes load is made for its renderer.
        std::optional<engine::platform::Application> window;
        if (options.window) {
            engine::platform::ApplicationOptions windowOptions;
            windowOptions.headless = DummyVideo().has_value();
            // One frame's time a frame at most: a stall slows the fight down instead of leaping over it.
            windowOptions.maxDt = kDt;
            windowOptions.headlessDt = kDt;
            windowOptions.defaultFrameRate = kFrameRate;
            // The arena plays no sound.
            windowOptions.audioWhenAsked = true;
            windowOptions.screenshotPath = options.screenshotPath;
            windowOptions.screenshotFrame = options.screenshotFrame;
            windowOptions.quitAfterScreenshot = !options.screenshotPath.empty();
            // A screenshot's frame shows the same moment of the fight on any machine.
            windowOptions.fixedWindowDt = !options.screenshotPath.empty();
            window.emplace(world, windowOptions);
            if (window->Open()) {
                err << "Window: " << window->window()->glVersion() << "\n";
            } else {
                err << "No window: " << DummyVideo().value_or(window->headlessReason())
                    << ". Playing the arena headless.\n";
                // Reset only after the message, which still asks the window for its reason. The
                // empty optional then sends the fight to the stepping loops below.
                window.reset();
            }
        }
        game.Boot(appOptions);
        const int arena = world.Scenes().AddToBuildList(
            ArenaSceneBuilder::kSceneName, ArenaSceneBuilder(balance, config, options.assetsDir));
        // The game scene loads behind the splash first (its start-up readies the project's services); the
        // arena then takes its place.
        const long maxFrames = static_cast<long>(options.seconds / kDt) + 1200;
        if (window) {
            return RunInWindow(*window, world, game, arena, maxFrames, options, out, err);
        }
        long frame = 0;
        for (; frame < maxFrames && game.GameSceneContainer() == nullptr; ++frame) {
            world.Step(kDt);
        }
        // One more step between finding the game scene and asking for the arena, the same wait
        // that framesWithGame makes in RunInWindow.
        world.Step(kDt);
        game.ProjectContainer().Resolve<SceneLoader>().LoadingScene(arena);
        ArenaController* controller = nullptr;
        // The count carries on from the first loop, so both waits share one limit.
        for (; frame < maxFrames && controller == nullptr; ++frame) {
            world.Step(kDt);
            controller = FindController(world);
        }
        if (controller == nullptr) {
            throw std::runtime_error("the arena scene did not load");
        }
        const float start = engine::Time::time();
        // The winner is checked before a step, so the world stops right after the step that
        // decided the fight.
        while (!controller->Winner() && engine::Time::time() - start < options.seconds) {
            world.Step(kDt);
        }
        out << Result(*controller, engine::Time::time() - start).dump() << "\n";
        return 0;
    } catch (const std::exception& error) {
        err << "error: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace runeclash
