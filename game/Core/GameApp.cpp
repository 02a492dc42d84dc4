/*
 * Brings the game up in a fixed chain of steps, each leaving members that later ones need. The
 * balance and assets folder feed the project scope, whose container then yields the profile and
 * settings; the registered resources and scene builders follow, and loading the bootstrap scene
 * comes last. Steps called on their own throw std::logic_error when the balance or project scope
 * they depend on is absent. The accessors at the end look the scopes up afresh on each call, so
 * their answers follow the scenes as they load and unload.
 */
#include "game/Core/GameApp.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemWallClock.h"
#include "engine/di/ProjectContext.h"
#include "engine/services/FileAnalyticsService.h"
#include "engine/services/LocalStore.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/Bootstrapper.h"
#include "game/DVR.h"
#include "game/Data/PlayerSave.h"
#include "game/GameSettings.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildSettings.h"
#include "game/Scenes/BootstrapSceneBuilder.h"
#include "game/Scenes/GameSceneBuilder.h"
#include "game/SheetParser/GoogleSheetsImporter.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "game/Visual/DiceIconSprites.h"

GameApp::GameApp(engine::World& world) : _world(world) {}

GameApp::~GameApp() {
    // DVR holds a bare pointer to this object's service, so it must be withdrawn before the member
    // is destroyed. The comparison leaves alone a service that someone else has put in use since.
    if (_remoteConfig != nullptr && &DVR::Service() == _remoteConfig.get()) {
        DVR::Use(nullptr);
    }
}

void GameApp::Boot(const Options& options) {
    LoadBalance(options);
    BuildProject(options);
    LoadRemoteConfig();
    LoadProfile();
    RegisterResources(options);
    RegisterScenes(options);
    LoadBootstrap();
}

namespace {

// The store of the options, else the local one (see Options::store).
std::shared_ptr<engine::services::IStoreService> MakeStore(const GameApp::Options& options,
                                                           const std::filesystem::path& assetsDir,
                                                           const std::filesystem::path& dataFolder) {
    if (options.store != nullptr) {
        return options.store;
    }
    // The store receives the clock's address and is shared, so it can outlive this call; a static
    // clock stays valid for it.
    static const engine::SystemWallClock clock;
    const std::filesystem::path products = assetsDir / "shop" / "store_products.json";
    std::vector<engine::services::IStoreService::Product> list;
    if (!assetsDir.empty() && std::filesystem::exists(products)) {
        list = engine::services::LocalStore::ReadProducts(products);
    }
    return std::make_shared<engine::services::LocalStore>(
        std::move(list), dataFolder.empty() ? std::filesystem::path() : dataFolder / GameApp::kStoreFileName,
        &clock);
}

}  // namespace

void GameApp::LoadBalance(const Options& options) {
    // Resolved even when a balance is given, because the store's product list and the game scene
    // builder also use this folder.
    _assetsDir = Velto::Runeclash::Data::BalanceLoader::ResolveAssetsDir(options.assetsDir);
    _balance = options.balance != nullptr
                   ? options.balance
                   : Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(options.assetsDir);
}

void GameApp::BuildProject(const Options& options) {
    if (_balance == nullptr) {
        throw std::logic_error("GameApp: the balance is loaded before the project scope is built");
    }
    // A save store of the caller's stands in for the folder, and then there is none unless one is named.
    _dataFolder = options.dataDir.empty() && options.saveStore == nullptr
                      ? engine::save::SaveStore::DataFolder(kAppName)
                      : options.dataDir;
    // A given store wins even when dataDir is named as well. The folder then still serves the
    // store transactions, the analytics and the remote configuration.
    std::shared_ptr<engine::save::SaveStore> store = options.saveStore;
    if (store == nullptr) {
        store = std::make_shared<engine::save::SaveStore>(_dataFolder);
    }
    _installer = std::make_unique<ProjectInstaller>(_balance, _balance->SkillBuyConfig, std::move(store));
    // The store and analytics services go into the installer before Build receives it; setting
    // them afterwards would be too late for whatever Build binds.
    _installer->SetStoreService(MakeStore(options, _assetsDir, _dataFolder));
    if (options.writeAnalytics && !_dataFolder.empty()) {
        _installer->SetAnalyticsService(
            std::make_shared<engine::services::FileAnalyticsService>(_dataFolder));
    }
    _world.Extension<engine::di::ProjectContext>().Build({_installer.get()});
}

void GameApp::LoadRemoteConfig() {
    if (_installer == nullptr) {
        throw std::logic_error("GameApp: the project scope is built before the remote configuration loads");
    }
    // Clears the reason left by an earlier call, so that the early returns below do not report a
    // stale error.
    _remoteConfigError.clear();
    if (_dataFolder.empty()) {
        return;  // no data folder (a save store of the caller's): the service in use stays
    }
    // The file is read into a separate object, and DVR is switched only after it has loaded, so
    // each failure path leaves the current service in place.
    auto local = std::make_unique<RemoteConfig>();
    try {
        if (!local->LoadFile(_dataFolder / RemoteConfig::kLocalFileName)) {
            return;  // no file: the service in use stays
        }
    } catch (const std::exception& error) {
        // Apply takes all of a file or none of it, so the service in use stands whole.
        _remoteConfigError = error.what();
        return;
    }
    // The member takes ownership first, since DVR gets only a bare pointer. Moving the unique_ptr
    // does not change the object's address.
    _remoteConfig = std::move(local);
    DVR::Use(_remoteConfig.get());
}

void GameApp::LoadProfile() {
    engine::di::Container& project = ProjectContainer();
    // The returned references are dropped: resolving is done for its effect, which is to have both
    // objects loaded now, the profile ahead of the settings.
    project.Resolve<Velto::Runeclash::Data::PlayerSave>();
    project.Resolve<GameSettings>();
}

void GameApp::RegisterResources(const Options& options) {
    // An asset already registered under this name wins: options.coreSettings then goes unused and
    // _coreSettings keeps what it held. RegisterScenes hands that member to the bootstrap builder,
    // so this step has to run before it.
    if (!engine::Resources::Contains(CoreSettings::kResourceName)) {
        _coreSettings =
            options.coreSettings != nullptr ? options.coreSettings : std::make_shared<CoreSettings>();
        engine::Resources::Register<CoreSettings>(CoreSettings::kResourceName, _coreSettings);
    }
    if (!engine::Resources::Contains(Velto::Utility::BuildSettings::kResourceName)) {
        auto build = std::make_shared<Velto::Utility::BuildSettings>();
        build->Version.iosBuildNumber = "0";
        engine::Resources::Register<Velto::Utility::BuildSettings>(
            Velto::Utility::BuildSettings::kResourceName, std::move(build));
    }
    // The dice's icons, until real art comes.
    if (_balance != nullptr && options.diceIcons) {
        Velto::DiceIconSprites::Register(_world, *_balance);
    }
    // The sounds, made now so that the game needs no sound files.
    if (!options.synthesiseSounds) {
        return;
    }
    Velto::Runeclash::Sounds::SoundClipLibrary::RegisterClips(_balance != nullptr ? _balance->Sounds.get()
                                                                                  : nullptr);
}

void GameApp::RegisterScenes(const Options& options) {
    if (_balance == nullptr) {
        throw std::logic_error("GameApp: the balance is loaded before the scenes are registered");
    }
    engine::SceneManager& scenes = _world.Scenes();
    _bootstrapIndex = scenes.AddToBuildList(
        BootstrapSceneBuilder::kSceneName,
        BootstrapSceneBuilder(_coreSettings, GoogleSpreadsheets::GoogleSheetsImporter::AsSheetImport()));
    GameSceneBuilder game(_balance, _assetsDir);
    game.SetTabScreens(options.tabScreens);
    _gameIndex = scenes.AddToBuildList(GameSceneBuilder::kSceneName, std::move(game));
    // The two scenes must be neighbours: with the bootstrap scene at index 0, only index 1 passes
    // for the game scene. An entry that came between them would stop the boot here.
    if (_gameIndex != _bootstrapIndex + 1) {
        throw std::logic_error("GameApp: the game scene must follow the bootstrap scene in the build list");
    }
}

void GameApp::LoadBootstrap() {
    Bootstrapper::BeforeFirstSceneLoad();
    _world.Scenes().LoadScene(_bootstrapIndex, engine::LoadSceneMode::Single);
}

Velto::Runeclash::Data::GameBalance& GameApp::Balance() const {
    if (_balance == nullptr) {
        throw std::logic_error("GameApp: no balance loaded");
    }
    return *_balance;
}

engine::di::Container& GameApp::ProjectContainer() const {
    auto* context = _world.TryExtension<engine::di::ProjectContext>();
    if (context == nullptr || context->GetContainer() == nullptr) {
        throw std::logic_error("GameApp: the project scope has not been built");
    }
    return *context->GetContainer();
}

engine::Scene* GameApp::GameScene() const {
    // The index is -1 until RegisterScenes has run, so an early call gives null instead of looking
    // up an invalid index.
    engine::Scene* scene = _gameIndex < 0 ? nullptr : _world.Scenes().GetSceneByBuildIndex(_gameIndex);
    return scene != nullptr && scene->isLoaded() ? scene : nullptr;
}

engine::di::Container* GameApp::GameSceneContainer() const {
    engine::Scene* scene = GameScene();
    auto* context = _world.TryExtension<engine::di::ProjectContext>();
    if (scene == nullptr || context == nullptr) {
        return nullptr;
    }
    engine::di::Container* container = context->GetSceneContainer(*scene);
    // A lookup that yields the project's own container counts as no scene scope, so callers do not
    // mistake the project scope for the game scene's.
    return container == context->GetContainer() ? nullptr : container;
}
