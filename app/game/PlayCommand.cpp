#include "app/game/PlayCommand.h"

#include "app/game/ControlSession.h"
#include "app/game/FeedbackEventPrinter.h"
#include "app/game/ScreenPointPrinter.h"
#include "app/game/SpellBookScreenOption.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/LocalAdvertisingService.h"
#include "engine/services/LocalStore.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iomanip>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Autoplay/Autoplayer.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/CoreSettings.h"
#include "game/Core/GameApp.h"
#include "game/Core/GameRunner.h"
#include "game/Core/SplashScreenController.h"
#include "game/IAPShop/ShopCatalogueLoader.h"
#include "game/Players/PlayersContainer.h"
#include "game/ResultOwnerSystem/ResultOwner.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "game/Tower/MainTower.h"
#include "game/UI/BattleHudReport.h"
#include "game/UI/EndReward/EndRewardReport.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/RoundEnd/RoundEndReport.h"
#include "game/UI/Shop/ShopRewardReport.h"
#include "game/Unit/Component/Bullet.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "game/Unit/Unit.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/Utils/ParticleController.h"
#include "game/Vfx/SpawnTrail.h"
#include "game/Vfx/UnitVfxsContainer.h"

namespace runeclash {

namespace {

constexpr int kFrameRate = 60;
// How long the splash holds the game scene back in a window (a second and a half at 60 frames a second).
constexpr int kSplashFrames = 90;

constexpr glm::vec3 kTowerWallPoint = ScreenPointPrinter::kTowerWallPoint;
// On the board's top, between its first two spots and towards the camera, where no die stands.
constexpr glm::vec3 kBoardPoint{-4.5f, 0.1f, -1.0f};

// The dummy video driver opens no window that shows anything: treat it as no display at all.
std::optional<std::string> DummyVideo() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0) {
        return std::string("the video driver is \"dummy\"");
    }
    return std::nullopt;
}

// What a screenshot holds: whether the splash covers the screen, and where the camera puts each tower, unit,
// the board, each die and each bullet in flight.
void PrintScene(std::ostream& out, engine::World& world, const GameRunner& runner) {
    const auto* splash = world.Scenes().FindObjectOfType<SplashScreenController>(true);
    out << "splash " << (splash != nullptr && splash->screenActive() ? "shown" : "hidden") << "\n";
    const engine::render::Camera* camera = engine::render::Camera::main();
    PlayersContainer* players = runner.Players();
    if (camera == nullptr || players == nullptr) {
        return;
    }
    const ScreenPointPrinter printer(out, *camera);
    const auto print = [&](std::string_view what, const glm::vec3& at) { printer.Print(what, at); };
    const auto units = [&](const char* what, const MainTower* tower) {
        for (const Unit* unit : tower->Units()) {
            const engine::Transform* body = unit->transform().Find("Model/Body");
            print(what, body != nullptr ? body->position() : unit->transform().position());
            // The effects shown on the unit (skill auras, a stun's or a poison's), by template.
            if (const auto* effects = unit->GetComponentInChildren<Velto::UnitVfxsContainer>(true)) {
                for (const ParticleController* vfx : effects->Vfxs()) {
                    if (vfx != nullptr && vfx->gameObject().activeInHierarchy()) {
                        print("Effect:" + vfx->gameObject().name(), vfx->transform().position());
                    }
                }
            }
        }
    };
    print("PlayerTower", players->PlayerTower()->transform().position() + kTowerWallPoint);
    print("EnemyTower", players->EnemyTower()->transform().position() + kTowerWallPoint);
    units("BlueUnit", players->PlayerTower());
    units("RedUnit", players->EnemyTower());
    if (const auto* board = runner.Board()) {
        if (const engine::Transform* table = board->transform().Find("Table")) {
            print("Board", table->position() + kBoardPoint);
        }
        for (const ResultOwnerSystem::ResultOwner* owner : board->GetResultOwners()) {
            print("Die", owner->transform().position());
        }
    }
    for (const Bullet* bullet : world.Scenes().FindObjectsOfType<Bullet>()) {
        print("Bullet", bullet->transform().position());
    }
    // The bars shown over hurt units (green for the player's, red for the enemy's), the towers' numbers and
    // the trails in flight.
    // Not while the battle screen has their layer faded (around offers and after the round's end).
    const auto* bars = world.Scenes().FindObjectOfType<HealthBarsContainer>();
    const auto* barsFade =
        bars != nullptr ? bars->gameObject().GetComponent<engine::ui::CanvasGroup>() : nullptr;
    if (bars != nullptr && (barsFade == nullptr || barsFade->alpha() >= 0.99f)) {
        for (const HealthBar* bar : bars->HealthBars()) {
            if (bar->gameObject().activeInHierarchy() && bar->IsImageVisible() && bar->Target() != nullptr &&
                bar->_fill.Get() != nullptr) {
                print(bar->_fill->color().g > 0.5f ? "BlueBar" : "RedBar", bar->Target()->position());
            }
        }
    }
    if (const HealthBar* towerBar = players->EnemyTower()->OwnHealthBar();
        towerBar != nullptr && towerBar->_valueText.Get() != nullptr &&
        towerBar->_valueText->gameObject().activeInHierarchy()) {
        print("EnemyTowerNumber", towerBar->transform().position());
        out << "text EnemyTowerNumber " << towerBar->_valueText->text() << "\n";
    }
    // Only a trail that has drawn a segment: one caught in the frame it started shows nothing yet.
    for (const SpawnTrail* trail : world.Scenes().FindObjectsOfType<SpawnTrail>()) {
        if (trail->_trail != nullptr && trail->_trail->positionCount() >= 2) {
            print("Trail", trail->transform().position());
        }
    }
}

// The balance, the save's folder and what the player asked to change in the saved progress: nothing but
// the level and the dice given on purpose.
void ChooseProfile(const PlayCommand::Options& options, GameRunner::Options& run) {
    run.balance = Velto::Runeclash::Data::BalanceLoader(
                      Velto::Runeclash::Data::BalanceLoader::DirectoryReader(options.assetsDir))
                      .Load();
    // The shop's catalogue sits beside the balance files (without it every purchase is refused).
    run.balance->Shop = Velto::IAPShop::ShopCatalogueLoader::Load(
        Velto::Runeclash::Data::BalanceLoader::DirectoryReader(options.assetsDir));
    if (const char* off = std::getenv("RUNECLASH_NO_TUTORIALS");
        !options.tutorials || (off != nullptr && std::string(off) == "1")) {
        run.balance->DebugTutorialDisable = true;
    }
    // The screens' layouts and the store's products come from the same folder as the balance.
    run.assetsDir = options.assetsDir;
    run.dataDir = PlayCommand::DataFolder(options.dataDir);
    run.level = options.level;
    run.dice = options.dice;
    run.saveDice = options.dice.has_value();
    run.skills = options.skills;
    run.selectSkills = options.selectSkills;
}

// "revived health 500 of 1000 units 10": the player's tower after each revive and the units it sent.
void PrintRevives(std::ostream& out, PlayersContainer& players) {
    players.Revived.Add([&out, &players](int units) {
        const auto& health = *players.PlayerTower()->Health();
        out << "revived health " << health.CurrentHealth() << " of " << health.InitialHealth() << " units "
            << units << "\n"
            << std::flush;
    });
}

}  // namespace

std::filesystem::path PlayCommand::DataFolder(const std::filesystem::path& given) {
    return given.empty() ? engine::save::SaveStore::DataFolder(GameApp::kAppName) : given;
}

int PlayCommand::Run(const Options& options, std::ostream& out) {
    try {
        engine::WorldOptions worldOptions;
        worldOptions.seed = options.seed;
        // The runner owns the world; the application, made after it, goes first.
        GameRunner runner(worldOptions);
        engine::World& world = runner.World();

        engine::platform::ApplicationOptions appOptions;
        appOptions.headless = options.headless;
        std::string headlessReason;
        if (const auto dummy = DummyVideo(); dummy && !options.headless) {
            appOptions.headless = true;
            headlessReason = *dummy;
        }
        // A frame moves the game on by one frame's time at most, so a stall slows the game down instead of
        // leaping over a fight, and a frame number stands for a moment of the battle on any machine.
        appOptions.maxDt = 1.0f / static_cast<float>(kFrameRate);
        appOptions.headlessDt = appOptions.maxDt;
        appOptions.defaultFrameRate = kFrameRate;
        // Opening the sound device can take a while; the battle's first frame comes before it.
        appOptions.audioWhenAsked = true;
        appOptions.screenshotPath = options.screenshotPath;
        appOptions.screenshotFrame = options.screenshotFrame;
        appOptions.quitAfterScreenshot = !options.screenshotPath.empty();
        // A screenshot's frame shows the same moment on any machine: real time would let a loaded machine's
        // slower start-up frames move the battle on by less.
        appOptions.fixedWindowDt = !options.screenshotPath.empty();
        engine::platform::Application app(world, appOptions);
        std::unique_ptr<engine::input::SdlInputSource> input;
        if (app.Open()) {
            out << "Window: " << app.window()->glVersion() << "\n";
            input = std::make_unique<engine::input::SdlInputSource>(engine::input::InputSystem::Current(),
                                                                    app.events().events());
        } else if (!options.headless) {
            out << "No window: " << (headlessReason.empty() ? app.headlessReason() : headlessReason)
                << ". Playing the battle headless.\n";
        }
        const bool windowed = app.hasWindow();

        GameRunner::Options runOptions;
        ChooseProfile(options, runOptions);
        // In a window the player picks the cards unless told otherwise.
        runOptions.picks =
            options.picks.value_or(windowed ? OfferPicker::Mode::None : OfferPicker::Mode::First);
        runOptions.revive =
            options.revive.value_or(windowed ? RevivePresser::Mode::Wait : RevivePresser::Mode::Take);
        if (options.autoplayRounds > 0) {
            // The autoplayer presses every screen's buttons itself.
            runOptions.picks = OfferPicker::Mode::None;
            runOptions.revive = RevivePresser::Mode::Wait;
        }
        // The game's start-up asset: smooth frames, and the splash held long enough to be read.
        auto settings = std::make_shared<CoreSettings>();
        settings->SetFrameRate(TargetFrameRate::Frame_Rate_60);
        settings->SetUseDelayLoad(options.splashHold);
        settings->SetValueDelayFrame(kSplashFrames);
        settings->SetEnableGoogleSheet(options.importSheets != GoogleSpreadsheets::ESheet::None);
        settings->SetSheetsUpdate(options.importSheets);
        runOptions.coreSettings = std::move(settings);
        // The sounds are made once the battle is on the screen, when the sound device opens: until then
        // nothing could be heard. Headless, nothing is ever heard.
        runOptions.synthesiseSounds = false;
        // The game keeps its analytics events beside the save.
        runOptions.writeAnalytics = true;
        // Headless, the first battle's result is the answer; in a window the game goes on.
        runOptions.nextBattleDelay = windowed ? 4.0f : -1.0f;
        runner.Boot(runOptions);
        runner.App().ProjectContainer().Resolve<engine::services::LocalAdvertisingService>().SetAvailable(
            options.adsAvailable);
        if (auto* store = dynamic_cast<engine::services::LocalStore*>(
                &runner.App().ProjectContainer().Resolve<engine::services::IStoreService>())) {
            store->ApplyOption(options.storeOption);
        }
        if (const std::string& remote = runner.App().remoteConfigError(); !remote.empty()) {
            out << remote << "; the built-in values stand.\n";
        }
        runner.BattleEnded().Add([&out](const GameRunner::BattleResult& result) {
            out << result.Describe() << "\n" << std::flush;
        });
        runner.RewardsGranted().Add([&out](const std::string& line) { out << line << "\n" << std::flush; });
        ControlSession control(world, out, {options.uiList, options.control, options.printEvents});
        control.SetWindow(windowed ? app.window()->sdlWindow() : nullptr);
        control.AttachBus(&runner.App().ProjectContainer().Resolve<Velto::GlobalGameEventBus>());
        std::optional<FeedbackEventPrinter> feedback;
        if (options.printEvents) {
            feedback.emplace(world, out);
        }

        auto& render = world.Extension<engine::render::RenderSystem>();
        render.screenshotTaken().Add([&](const std::string& path, bool saved) {
            out << (saved ? "Screenshot saved to " : "Screenshot failed: ") << path << " at frame "
                << app.framesRun() + 1 << "\n";
            PrintScene(out, world, runner);
            Velto::Runeclash::UI::BattleHudReport::Print(out, world);
            Velto::Runeclash::UI::RoundEndReport::Print(out, world);
            Velto::Runeclash::UI::EndRewardReport::Print(out, world);
            Velto::Runeclash::UI::ShopRewardReport::Print(out, world);
            // Flushed: a paused game prints nothing else that would carry it to the reader.
            out << std::flush;
        });

        std::optional<Autoplayer> autoplay;
        if (options.autoplayRounds > 0) {
            autoplay.emplace(runner, out, options.autoplayRounds);
            // Headless nothing drawn is read: the screens' listing needs their layout only.
            render.SetEnabled(windowed || !options.screenshotPath.empty());
        }
        const float limit =
            options.seconds > 0.0f || autoplay ? options.seconds : (windowed ? 0.0f : kHeadlessLimit);
        bool soundReady = false;
        SpellBookScreenOption spellBook;
        bool revivesHeard = false;
        app.Run([&] {
            const bool battleDrawn = runner.BattlesStarted() > 0;
            if (options.spellBook && battleDrawn && runner.App().GameSceneContainer() != nullptr) {
                spellBook.Open(*runner.App().GameSceneContainer(), options.assetsDir);
            }
            if (options.reportStartup && battleDrawn) {
                const std::chrono::duration<double> took =
                    std::chrono::steady_clock::now() - options.startedAt;
                // Flushed now, so that whoever reads it can time the process from its start to this line.
                out << "startup " << std::fixed << std::setprecision(3) << took.count() << "\n" << std::flush;
                return false;
            }
            if (battleDrawn && windowed && !soundReady) {
                soundReady = true;
                Velto::Runeclash::Sounds::SoundClipLibrary::RegisterClips(
                    runner.App().Balance().Sounds.get());
                app.OpenAudio();
            }
            if (options.printEvents && !revivesHeard && runner.GameSceneStarted()) {
                revivesHeard = true;
                PrintRevives(out, *runner.Players());
            }
            if (!control.Frame(runner.Board(), runner.Skills())) {
                return false;
            }
            if (feedback) {
                feedback->Frame();
            }
            // Without the splash hold no frame before the battle's needs to stay on the screen.
            app.SetPaced(options.splashHold || battleDrawn);
            if (limit > 0.0f && engine::Time::time() >= limit) {
                return false;
            }
            if (autoplay) {
                return autoplay->Frame();
            }
            return windowed || runner.Results().empty();
        });
        if (autoplay) {
            autoplay->PrintSummary();
            app.Close();
            return autoplay->Stuck() ? 1 : 0;
        }
        if (!windowed && runner.Results().empty() && !options.reportStartup) {
            out << "The battle was still going after " << engine::Time::time() << " s of game time\n";
        }
        app.Close();
        return 0;
    } catch (const std::exception& error) {
        out << "error: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace runeclash
