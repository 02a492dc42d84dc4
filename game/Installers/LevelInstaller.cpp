#include "game/Installers/LevelInstaller.h"

#include <memory>
#include <stdexcept>

#include "engine/services/IAnalyticsService.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Cube/DiceLvlReseter.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/Upgrades/BattleUpgradesConfig.h"
#include "game/Core/ISController.h"
#include "game/Core/InputSystem/PlayerInput.h"
#include "game/Core/TimeScaleHandler.h"
#include "game/Data/RoundDataManager.h"
#include "game/DynamicDifficultyController/DynamicDifficultyController.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/ShopInstaller.h"
#include "game/ImplRuneclash/UpgradeSolver.h"
#include "game/Level/Level.h"
#include "game/Level/LevelData.h"
#include "game/Players/PlayersContainer.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/RoundReward/RoundRewardInstaller.h"
#include "game/RoundReward/RoundRewardStarter.h"
#include "game/Skills/Currency/ICurrency.h"
#include "game/Skills/Currency/ResourceControllerRubinAdapter.h"
#include "game/Skills/GeneralSkillsProvider.h"
#include "game/Skills/ISkillFactory.h"
#include "game/Skills/LevelSkillManager.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillBuyCounter.h"
#include "game/Skills/SkillBuyer.h"
#include "game/Skills/SkillCostGetter.h"
#include "game/Skills/SkillCreator.h"
#include "game/Skills/SkillFactory.h"
#include "game/Skills/SkillManager.h"
#include "game/Skills/SkillRandomizer.h"
#include "game/Templates/SpellBookPanelTemplateBuilder.h"
#include "game/UI/SpellBook/SpellBookSlotCreator.h"
#include "game/UI/SpellBook/SpellBookSlotFactory.h"
#include "game/UI/UIHandler.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "game/ads/ZerboRewardInterHandler.h"

namespace {

using namespace Velto;
using namespace Velto::Velto_Runeclash::Skills;

}  // namespace

void LevelInstaller::InstallBindings(engine::di::ContainerBuilder& builder) {
    if (_spellCollectionConfig == nullptr) {
        throw std::logic_error("LevelInstaller has no skill catalogue");
    }
    if (_randomSkillOrderConfig == nullptr) {
        throw std::logic_error("LevelInstaller has no skill draw configuration");
    }
    if (_roundRewardConfig == nullptr) {
        throw std::logic_error("LevelInstaller has no round reward configuration");
    }

    // Before the first row: the difficulty singleton.
    Singleton<DynamicDifficultyController>::Create();

    // 1
    builder.RegisterAs<CamController, IWatcher>();
    // 2
    builder.RegisterInstance(std::make_shared<CamBases>(_baseCams));
    // 3
    builder.Register<LevelData>();
    // 4
    builder.Register<Level>();
    // 5: the game scene's own PlayerInput
    builder.Register<PlayerInput>();
    // 6: the screen shell, built with the scene's screens (a scene without screens has none)
    if (_uiHandler != nullptr) {
        builder.RegisterInstance(*_uiHandler);
    }
    // 7
    builder.Register<TimeScaleHandler>();
    // 8
    builder.Register<ZerboRewardInterHandler>();
    // 9
    builder.Register<DiceConfigsController>();
    builder.Register<DiceLvlReseter>();
    // 10: SkillCollectionConfig, the SpellBookSlot template (with the spell book), RandomSkillOrderConfig
    builder.RegisterInstance(_spellCollectionConfig);
    builder.RegisterInstance(_randomSkillOrderConfig);
    // 11: SkillManager, GeneralSkillsProvider, OpenSkillManager, LevelSkillManager, SkillCreator, SkillBuyer,
    //     SkillRandomizer, SpellBookSlotFactory, SpellBookSlotCreator
    builder.Register<SkillManager>();
    builder.Register<GeneralSkillsProvider>();
    builder.Register<OpenSkillManager>();
    builder.Register<LevelSkillManager>();
    builder.Register<SkillCreator>();
    builder.Register<SkillBuyer>();
    builder.Register<SkillRandomizer>();
    builder.RegisterInstance(std::make_shared<Velto::Runeclash::UI::SpellBookSlotFactory>(
        SpellBookPanelTemplateBuilder::SlotTemplate()));
    builder.Register<Velto::Runeclash::UI::SpellBookSlotCreator>();
    // 12
    builder.RegisterAs<ResourceControllerRubinAdapter, ICurrency>();
    // 13
    builder.RegisterAs<SkillFactory, ISkillFactory>();
    // 14
    builder.Register<SelectedSkillsManager>();
    // 15
    builder.RegisterInstance(_roundRewardConfig);
    // 16: RewardCalculator, RewardChestCalculator, RewardManager, SelectedCurrencyController,
    //     CurrencySelector
    Velto::Velto_Runeclash::RoundReward::InstallRoundRewards(builder);
    // 17
    builder.Register<ISController>();
    // 18: ShopConfig
    builder.RegisterInstance(_shopConfig != nullptr ? _shopConfig : std::make_shared<IAPShop::ShopConfig>());
    // 19: ShopInitializer, ShopItemFactory, ShopItemManager, PopupWindowController, BuyControllerFactory,
    //     PurchasedItemsManager; with them the purchase processor that hears every store notice, the granted
    //     transactions it keeps, and the skill-pack opener.
    IAPShop::InstallShop(builder);
    // The offers' builder (the project's row 16): it holds this scene's board, dice configurations and
    // skills.
    builder.Register<Velto::Runeclash::UpgradeSolver>();

    builder.OnBuilt([this](engine::di::Container& container) { WakeUp(container); });
}

void LevelInstaller::WakeUp(engine::di::Container& container) {
    // Cards of an earlier game scene point at that scene's skills.
    if (auto* upgrades = container.TryResolve<BattleUpgradesConfig>()) {
        upgrades->ClearLastPickedList();
    }
    // The camera controller subscribes to the bus as it is built; GeneralSkillsProvider listens from here
    // on; then the difficulty singleton's object is injected.
    container.Resolve<IWatcher>();
    container.Resolve<GeneralSkillsProvider>();
    container.Resolve<Level>().SetRoundRewardStarter(
        &container.Resolve<Velto::Velto_Runeclash::RoundReward::RoundRewardStarter>());
    if (DynamicDifficultyController* difficulty = DynamicDifficultyController::Instance()) {
        container.InjectGameObject(difficulty->gameObject());
    }
}
