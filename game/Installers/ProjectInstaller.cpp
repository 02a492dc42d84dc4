#include "game/Installers/ProjectInstaller.h"
#include "engine/core/SystemWallClock.h"
#include "engine/services/LocalAdvertisingService.h"
#include "engine/services/LocalStore.h"
#include "engine/services/NullAnalyticsService.h"

#include <stdexcept>
#include <utility>

#include "game/Core/InputSystem/PlayerInput.h"
#include "game/Data/DiceManager.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/IOpenDiceChecker.h"
#include "game/Data/IShopItemUseSaver.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/RoundDataManager.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/GameSettings.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/DiceSetSaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/SaveKeyFinder.h"
#include "game/Saves/SaveKeyRemover.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/SceneLoader/SceneLoader.h"
#include "game/SheetParser/RuneclashParser.h"
#include "game/SheetParser/SkillBuyCostParser.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Skills/Currency/IResourceSaver.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"
#include "game/Skills/Save/ISkillBuyCountSaver.h"
#include "game/Skills/Save/ISkillSaver.h"
#include "game/Skills/Save/SkillBuyCountSaveManager.h"
#include "game/Skills/Save/SkillSaveManager.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillCatalogueCheck.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace {

using namespace Velto;
using namespace Velto::Runeclash::Data;
using namespace Velto::Runeclash::Saves::Repositories;
using namespace Velto::Velto_Runeclash::Skills;

}  // namespace

ProjectInstaller::ProjectInstaller(std::shared_ptr<GameBalance> balance,
                                   std::shared_ptr<SkillBuyConfig> spellBuyConfig,
                                   std::shared_ptr<engine::save::SaveStore> saveStore)
    : _balance(std::move(balance)),
      _spellBuyConfig(std::move(spellBuyConfig)),
      _saveStore(std::move(saveStore)) {
    if (_balance == nullptr) {
        throw std::invalid_argument("ProjectInstaller needs the balance");
    }
    if (_spellBuyConfig == nullptr) {
        throw std::invalid_argument("ProjectInstaller needs the skill purchase costs");
    }
    if (_saveStore == nullptr) {
        throw std::invalid_argument("ProjectInstaller needs the save file");
    }
}

void ProjectInstaller::InstallBindings(engine::di::ContainerBuilder& builder) {
    // Before the first row: the sound and haptics singletons, so that both exist before anything resolves.
    Singleton<SoundManager>::Create();
    Singleton<HapticManager>::Create();

    // The platform's save file, which the save repositories read and write.
    builder.RegisterInstance(_saveStore);
    // Real time for the timed rewards' cool-downs (the same moment the profile reads by default).
    builder.RegisterAs<engine::SystemWallClock, engine::IWallClock>();

    // 1
    builder.RegisterAs<ResourceController, IResourceController, ResourceController>();
    // 2
    builder.Register<ResourceSaveHelper>();
    // 3
    builder.Register<PlayerInput>();
    // 4
    builder.Register<GameSettings>();
    // 5
    builder.RegisterAs<PlayerSave, PlayerSave, IOpenDiceChecker, IAPShop::IShopItemUseSaver>();
    // 6
    builder.Register<DiceSetSaveRepository>();
    builder.Register<GeneralSaveRepository>();
    builder.Register<GameSettingsSaveRepository>();
    // 7
    builder.RegisterAs<CurrencySaveRepository, CurrencySaveRepository, IResourceSaver>();
    // 8
    builder.Register<SkillsSaveRepository>();
    builder.Register<SaveRepositoryManager>();
    builder.Register<SkillBuyCountSaveRepository>();
    // 9
    builder.Register<GeneralManager>();
    builder.Register<DiceManager>();
    builder.Register<ThresholdEvolutionsManager>();
    // 10
    builder.RegisterAs<SkillSaveManager, SkillSaveManager, ISkillSaver>();
    // 11
    builder.RegisterAs<SkillBuyCountSaveManager, SkillBuyCountSaveManager, ISkillBuyCountSaver>();
    // 12
    builder.Register<SaveKeyFinder>();
    builder.Register<SaveKeyRemover>();
    // 13
    builder.Register<SceneLoader>();
    // 14
    builder.Register<RoundDataManager>();
    // 15
    builder.Register<GlobalGameEventBus>();
    // 16: UpgradeSolver is bound in the game scene (LevelInstaller): it holds the scene's board, dice
    //     configurations and skills.
    // 17: RuneclashParser under IGoogleSheetParser only; 18: SkillBuyCostParser
    {
        auto skillBuyCostParser = std::make_shared<GoogleSpreadsheets::SkillBuyCostParser>(_balance);
        builder.RegisterInstance(skillBuyCostParser);
        builder
            .RegisterInstanceAs<GoogleSpreadsheets::RuneclashParser, GoogleSpreadsheets::IGoogleSheetParser>(
                std::make_shared<GoogleSpreadsheets::RuneclashParser>(_balance, skillBuyCostParser));
    }
    // 19
    builder.Register<SkillCostGetter>();
    builder.Register<SkillBuyCounter>();
    // 20
    builder.Register<DeferredActionManager>();
    // 21
    builder.RegisterInstance(*SoundManager::Instance());
    // 22
    builder.RegisterInstance(_balance);
    // 23
    builder.RegisterInstance(_balance->BattleUpgrades);
    builder.RegisterInstance(_balance->PlayerTower);
    builder.RegisterInstance(_balance->Sounds);
    // 24
    builder.RegisterInstance(_spellBuyConfig);

    // The skill catalogue, loaded with the balance: the skills record is checked against it as the
    // profile loads, long before a game scene exists.
    if (_balance->SkillCollection != nullptr) {
        builder.RegisterInstance(_balance->SkillCollection);
        builder.Register<SkillCatalogueCheck>();
    }

    // The analytics service: the one given, else a recorder that sends nothing.
    if (_analytics != nullptr) {
        builder.RegisterInstance(_analytics);
    } else {
        builder.RegisterAs<engine::services::NullAnalyticsService, engine::services::IAnalyticsService,
                           engine::services::NullAnalyticsService>();
    }
    // The advertising service: the local stand-in, nothing available until the game's options say so.
    builder.RegisterAs<engine::services::LocalAdvertisingService, engine::services::IAdvertisingService,
                       engine::services::LocalAdvertisingService>();

    // The in-app store: the one given, else a local one with nothing to sell.
    if (_store == nullptr) {
        _store = std::make_shared<engine::services::LocalStore>(
            std::vector<engine::services::IStoreService::Product>{}, std::filesystem::path());
    }
    builder.RegisterInstance(_store);

    builder.OnBuilt([this](engine::di::Container& container) { Create(container); });
}

void ProjectInstaller::Create(engine::di::Container& container) {
    // The sound manager's object, then the haptic manager's; the haptic manager is not registered itself.
    if (SoundManager* sounds = SoundManager::Instance()) {
        container.InjectGameObject(sounds->gameObject());
    }
    if (HapticManager* haptics = HapticManager::Instance()) {
        container.InjectGameObject(haptics->gameObject());
    }

    // Before anything resolves the profile, whose load reads the skills record and queues its refunds.
    if (auto* check = container.TryResolve<SkillCatalogueCheck>()) {
        container.Resolve<SkillsSaveRepository>().SetSkillCatalogueCheck(check);
    }
}
