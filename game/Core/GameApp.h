#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/save/SaveStore.h"
#include "engine/services/IStoreService.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/CoreSettings.h"
#include "game/Installers/ProjectInstaller.h"
#include "game/RemoteConfig.h"

// Boots the game in a world, with or without a window: the balance, the project scope over the save file, the
// build list (the bootstrap scene, then the game scene) and the bootstrap scene, which loads the game scene
// over the next frames.
class GameApp {
public:
    static constexpr const char* kAppName = "runeclash";
    // The local store's transactions, beside the save in the data folder.
    static constexpr const char* kStoreFileName = "store.json";

    struct Options {
        // Read from the RUNECLASH_ASSETS folder when set, else from assetsDir (loaded when no balance is
        // given).
        std::filesystem::path assetsDir = "assets";
        std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance;
        // The save file's folder; the per-user data folder when empty.
        std::filesystem::path dataDir;
        // The save store itself, used instead of the file in dataDir when given (e.g. one kept in memory).
        std::shared_ptr<engine::save::SaveStore> saveStore;
        // Makes the sound clips at start; without them nothing sounds, and nothing else changes.
        bool synthesiseSounds = true;
        // Names the dice's icon pictures at start; without them nothing is drawn for those icons, and nothing
        // else changes (a battle without a window, which draws nothing).
        bool diceIcons = true;
        // The start-up settings asset ("CoreSettings"); the defaults when none is given.
        std::shared_ptr<CoreSettings> coreSettings;
        // The in-app store; when none, a LocalStore selling the products of <assets>/shop/store_products.json
        // (none when the file is absent) and keeping its transactions in the data folder (in memory without
        // one).
        std::shared_ptr<engine::services::IStoreService> store;
        // Write the analytics events to <data folder>/analytics.jsonl (only with a data folder); off, a null
        // service records them in memory.
        bool writeAnalytics = false;
        // Build the lobby's tower, upgrade and shop screens and lay the tab bar out at start; a battle played
        // without a window, which never shows them, goes without (see ShellTemplateBuilder::Build).
        bool tabScreens = true;
    };

    explicit GameApp(engine::World& world);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Everything at once, in this order: LoadBalance, BuildProject, LoadRemoteConfig, LoadProfile,
    // RegisterResources, RegisterScenes, LoadBootstrap.
    void Boot(const Options& options);
    // A balance that cannot be read stops here with the loader's error.
    void LoadBalance(const Options& options);
    void BuildProject(const Options& options);
    // The player's profile, then the settings, loaded from the save before the first scene, so that every
    // record is read (and a record the game cannot read stops the boot) before the game scene is built.
    void LoadProfile();
    // The data folder's local remote-configuration file (RemoteConfig::kLocalFileName), when there is one:
    // a service of the app's own with the file's values over the built-in defaults becomes the one the game
    // reads (DVR) until the app goes. Without a file (or a data folder) the service in use stays. A file that
    // cannot be read, or holds a value the service refuses, is left as it is and changes nothing;
    // remoteConfigError() says why.
    void LoadRemoteConfig();
    // The start-up settings ("CoreSettings"), the build settings ("build_settings") and (when asked) the
    // sound clips in the resources, unless they hold them already.
    void RegisterResources(const Options& options);
    void RegisterScenes(const Options& options);
    // Runs the start hook, then loads the bootstrap scene.
    void LoadBootstrap();

    engine::World& World() const { return _world; }
    Velto::Runeclash::Data::GameBalance& Balance() const;
    // Throws std::logic_error before BuildProject.
    engine::di::Container& ProjectContainer() const;
    // The loaded game scene; none while it is not loaded.
    engine::Scene* GameScene() const;
    // The game scene's scope; none while the scene is not loaded.
    engine::di::Container* GameSceneContainer() const;

    // The save file's folder; empty before BuildProject, and when a save store given in the options stands in
    // for it without a folder named.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    // Why the remote configuration's local file was not applied; empty when it was, or when there is none.
    const std::string& remoteConfigError() const { return _remoteConfigError; }

    int BootstrapBuildIndex() const { return _bootstrapIndex; }
    int GameBuildIndex() const { return _gameIndex; }

private:
    engine::World& _world;
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> _balance;
    std::filesystem::path _assetsDir;  // the screens' layouts are read from here
    std::unique_ptr<ProjectInstaller> _installer;
    std::shared_ptr<CoreSettings> _coreSettings;
    std::filesystem::path _dataFolder;
    std::unique_ptr<RemoteConfig> _remoteConfig;
    std::string _remoteConfigError;
    int _bootstrapIndex = -1;
    int _gameIndex = -1;
};
