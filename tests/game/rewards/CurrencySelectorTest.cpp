/*
 * Checks which currencies a round offers and in what order, by running CurrencySelector over a
 * small three-die balance with real managers and a save store in a temporary folder. SetUp builds
 * the chain from store to configs, each object taking pointers to ones made before it. SelectAt
 * then sets the level, grants dice, initialises the configs and runs a new selector. Outcomes are
 * read from Select's return value and from the selected list, which the fixture shares between
 * calls and a test empties with ResetValues.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/ArgumentNullException.h"
#include "engine/save/SaveStore.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/DiceManager.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/RoundReward/CurrencySelector.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Saves/Repositories/DiceSetSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "support/TempFolder.h"

namespace {

using Velto::DiceConfigsController;
using Velto::Runeclash::Data::DiceConfig;
using Velto::Runeclash::Data::DiceIdAndAvailableLevel;
using Velto::Runeclash::Data::TypeDice;
using Velto::Velto_Runeclash::RoundReward::CurrencySelector;
using Velto::Velto_Runeclash::RoundReward::RoundRewardConfig;
using Velto::Velto_Runeclash::RoundReward::SelectedCurrencyController;
using Velto::Velto_Runeclash::Skills::TypeResource;
using Types = std::vector<TypeResource>;

// One configuration per era, each paying `resource`; the last era's may pay another.
DiceIdAndAvailableLevel Die(int id, TypeDice colour, int availableAfterLevel, TypeResource resource,
                            TypeResource lastEra) {
    DiceIdAndAvailableLevel die;
    die.Id = id;
    die.TypeDice = colour;
    die.AvailableAfterLevel = availableAfterLevel;
    // Four entries, indices 0 to 3, so Die(1, blue, 0, Blue, Yellow) pays Blue, Blue, Blue,
    // Yellow. Id and colour are the same in each entry, so the resource alone tells the last era
    // from the others.
    for (int i = 0; i < 4; ++i) {
        auto config = std::make_shared<DiceConfig>();
        config->Id = id;
        config->TypeDice = colour;
        config->SetTypeResource(i == 3 ? lastEra : resource);
        die.DiceConfigs.push_back(config);
    }
    return die;
}

class CurrencySelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Listed green before blue: the balance's order rules. Two blue dice, one green.
        _balance.DiceIds = {Die(2, TypeDice::green, 5, TypeResource::Green, TypeResource::Green),
                            Die(1, TypeDice::blue, 0, TypeResource::Blue, TypeResource::Yellow),
                            Die(3, TypeDice::blue, 6, TypeResource::Blue, TypeResource::Blue)};
        // Level 3 is the first level with gems; the first test asks at levels 2 and 3 to hit both
        // sides of this limit.
        _config.SetHardLevelDropStartLevel(3);
        _store = std::make_unique<engine::save::SaveStore>(_folder.Path());
        _manager = std::make_unique<Velto::SaveRepositoryManager>(_store.get());
        _generalRepository =
            std::make_unique<Velto::Runeclash::Saves::Repositories::GeneralSaveRepository>(_manager.get());
        _general = std::make_unique<Velto::Runeclash::Data::GeneralManager>(_generalRepository.get());
        _diceRepository = std::make_unique<Velto::Runeclash::Saves::Repositories::DiceSetSaveRepository>(
            _manager.get(), &_balance, _general.get());
        _dice = std::make_unique<Velto::Runeclash::Data::DiceManager>(_diceRepository.get());
        _eras = std::make_unique<Velto::Runeclash::Data::ThresholdEvolutionsManager>(_general.get());
        // State is loaded only once the managers exist, and the general manager goes first because
        // the dice repository was built over it.
        _general->Load();
        _dice->Load();
        _configs = std::make_unique<DiceConfigsController>(&_balance, _eras.get());
    }

    // May be called more than once in a test, but dice add up: AddDice works on the same manager
    // each time, so a second call can name a die that is already owned.
    Types SelectAt(int level, const std::vector<int>& owned) {
        _general->SetCurrentLevel(level);
        for (int id : owned) {
            _dice->AddDice(id);
        }
        // Runs after the level is set, because the era, and with it each die's configuration,
        // follows from the current level.
        _configs->Init();
        CurrencySelector selector(&_selected, &_balance, _dice.get(), _configs.get(), &_config,
                                  _general.get());
        return selector.Select();
    }

    // Members are destroyed in reverse order of declaration, so each object goes before the ones
    // it points to, and the folder outlives the store that uses it. Keep this order when adding
    // members.
    Velto::Runeclash::Data::GameBalance _balance;
    RoundRewardConfig _config;
    SelectedCurrencyController _selected;
    TempFolder _folder;
    std::unique_ptr<engine::save::SaveStore> _store;
    std::unique_ptr<Velto::SaveRepositoryManager> _manager;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::GeneralSaveRepository> _generalRepository;
    std::unique_ptr<Velto::Runeclash::Data::GeneralManager> _general;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::DiceSetSaveRepository> _diceRepository;
    std::unique_ptr<Velto::Runeclash::Data::DiceManager> _dice;
    std::unique_ptr<Velto::Runeclash::Data::ThresholdEvolutionsManager> _eras;
    std::unique_ptr<DiceConfigsController> _configs;
};

TEST_F(CurrencySelectorTest, GemsComeFirstFromTheirLevelAndAColourIsListedOnce) {
    // Dice 1 and 3 are both blue and level 2 is below the gem level, so two owned dice give a
    // single Blue and no Rubin.
    EXPECT_EQ(SelectAt(2, {1, 3}), (Types{TypeResource::Blue}));
    // The list keeps first-added order and ignores repeats, so a Blue left over from level 2 would
    // stay in front of Rubin and spoil the order checked next.
    _selected.ResetValues();
    // Ids are granted as 1, 2, 3, yet Green precedes Blue, since die 2 stands first in the
    // balance.
    EXPECT_EQ(SelectAt(3, {1, 2, 3}), (Types{TypeResource::Rubin, TypeResource::Green, TypeResource::Blue}));
    EXPECT_EQ(_selected.GetTypes(), (Types{TypeResource::Rubin, TypeResource::Green, TypeResource::Blue}));
}

TEST_F(CurrencySelectorTest, TheCurrentErasConfigurationNamesTheCurrency) {
    // Level 24 is the last era: die 1 pays yellow there.
    EXPECT_EQ(SelectAt(24, {1, 2}), (Types{TypeResource::Rubin, TypeResource::Green, TypeResource::Yellow}));
}

TEST_F(CurrencySelectorTest, TheSelectedListKeepsEachCurrencyOnce) {
    SelectedCurrencyController selected;
    selected.Add(TypeResource::Gold);
    selected.Add(TypeResource::Blue);
    selected.Add(TypeResource::Gold);
    // The second Gold is dropped rather than moved to the end, so Gold keeps its first place.
    EXPECT_EQ(selected.GetTypes(), (Types{TypeResource::Gold, TypeResource::Blue}));
    selected.ResetValues();
    EXPECT_TRUE(selected.GetTypes().empty());
}

TEST_F(CurrencySelectorTest, NamesTheFirstMissingCollaborator) {
    // Returns the parameter name carried by the exception. A constructor that accepts its
    // arguments gives "(none)", so a failed expectation prints a readable value instead of ending
    // the test with an exception.
    const auto name = [](auto&& make) {
        try {
            make();
        } catch (const engine::di::ArgumentNullException& error) {
            return error.ParamName();
        }
        return std::string("(none)");
    };
    auto* dice = _dice.get();
    auto* configs = _configs.get();
    auto* general = _general.get();
    // With all six null, the reported name shows that the first parameter is checked first. The
    // later cases each pass one null among valid pointers, so the name can only come from that
    // argument.
    EXPECT_EQ(name([] { CurrencySelector(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }),
              "selectedCurrencyController");
    EXPECT_EQ(name([&] { CurrencySelector(&_selected, nullptr, dice, configs, &_config, general); }),
              "gameBalance");
    EXPECT_EQ(name([&] { CurrencySelector(&_selected, &_balance, nullptr, configs, &_config, general); }),
              "diceManager");
    EXPECT_EQ(name([&] { CurrencySelector(&_selected, &_balance, dice, nullptr, &_config, general); }),
              "diceConfigsController");
    EXPECT_EQ(name([&] { CurrencySelector(&_selected, &_balance, dice, configs, nullptr, general); }),
              "roundRewardConfig");
    EXPECT_EQ(name([&] { CurrencySelector(&_selected, &_balance, dice, configs, &_config, nullptr); }),
              "generalManager");
}

}  // namespace
