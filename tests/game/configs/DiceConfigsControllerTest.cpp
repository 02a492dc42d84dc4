/*
 * Checks how a controller picks each die's configuration from the player's level, and how a
 * reseter takes owned dice into a new era. The fixture builds a small balance of three dice and a
 * chain of store, repositories and managers over a temporary folder, linked by plain pointers. A
 * test loads the profile at a level, makes a controller for the era of that level, and in the
 * reset cases raises the level and lets the reseter bring dice, resources and controller into
 * step. Resource changes go to an in-memory double whose log shows exactly what was taken.
 */
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/ArgumentNullException.h"
#include "engine/save/SaveStore.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/Cube/DiceLvlReseter.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/DiceManager.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/Saves/Repositories/DiceSetSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Skills/Currency/IResourceController.h"
#include "support/TempFolder.h"

namespace {

using Velto::DiceConfigsController;
using Velto::DiceLvlReseter;
using Velto::Runeclash::Data::DiceConfig;
using Velto::Runeclash::Data::DiceIdAndAvailableLevel;
using Velto::Runeclash::Data::GameBalance;
using Velto::Runeclash::Data::TypeDice;
using Velto::Velto_Runeclash::Skills::TypeResource;

// Currencies in memory, recording every change.
class RecordingResources : public Velto::Velto_Runeclash::Skills::IResourceController {
public:
    // Indexing the map creates a missing currency at 0, so a test sets up just the amounts it
    // cares about and can still read the others.
    int Get(TypeResource type) override { return amounts[type]; }
    bool Have(TypeResource type, int value) override { return amounts[type] >= value; }
    // The value is signed: taking 140 away arrives as -140 and is logged that way. Amounts that a
    // test writes straight into the map leave no entry, so the log holds only calls made through
    // this method.
    void Add(TypeResource type, int value) override {
        amounts[type] += value;
        changes.emplace_back(type, value);
    }
    std::vector<int> GetLastAddedValue(TypeResource, int) override { return {}; }
    void ResetAllLastEddedValue() override {}

    std::map<TypeResource, int> amounts;
    std::vector<std::pair<TypeResource, int>> changes;
};

// A die with one configuration per era from its first; configuration i carries id * 100 + i as its
// side count, so that a test can tell them apart.
DiceIdAndAvailableLevel Die(int id, TypeDice colour, int availableAfterLevel, int configs,
                            TypeResource resource) {
    DiceIdAndAvailableLevel die;
    die.Id = id;
    die.TypeDice = colour;
    die.AvailableAfterLevel = availableAfterLevel;
    for (int i = 0; i < configs; ++i) {
        auto config = std::make_shared<DiceConfig>();
        config->Id = id;
        config->TypeDice = colour;
        // Die 2 with three configurations gets 200, 201 and 202. The number serves purely as a
        // label: no faces are added to match it, so code that walks the sides must not be run on
        // these dice.
        config->SideCount = id * 100 + i;
        config->SetTypeResource(resource);
        die.DiceConfigs.push_back(config);
    }
    return die;
}

// The player's profile over a temporary save: the level, the owned dice and the era lookups.
class DiceConfigsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Blue from level 0, green from level 10 (era 1), a second blue die from 20 (era 2) with one
        // configuration too few.
        _balance.DiceIds = {Die(1, TypeDice::blue, 0, 4, TypeResource::Blue),
                            Die(2, TypeDice::green, 10, 3, TypeResource::Green),
                            Die(3, TypeDice::blue, 20, 1, TypeResource::Blue)};
        // The order matters from here on: each object is handed the raw pointers of those built
        // above it, and a line moved up would pass on a null pointer from a still empty
        // unique_ptr.
        _store = std::make_unique<engine::save::SaveStore>(_folder.Path());
        _manager = std::make_unique<Velto::SaveRepositoryManager>(_store.get());
        _generalRepository =
            std::make_unique<Velto::Runeclash::Saves::Repositories::GeneralSaveRepository>(_manager.get());
        _general = std::make_unique<Velto::Runeclash::Data::GeneralManager>(_generalRepository.get());
        _diceRepository = std::make_unique<Velto::Runeclash::Saves::Repositories::DiceSetSaveRepository>(
            _manager.get(), &_balance, _general.get());
        _dice = std::make_unique<Velto::Runeclash::Data::DiceManager>(_diceRepository.get());
        _eras = std::make_unique<Velto::Runeclash::Data::ThresholdEvolutionsManager>(_general.get());
    }

    // The profile loaded at a player level: every die available by then is owned.
    void LoadAtLevel(int level) {
        // The level is set after the general data is loaded and before the dice are, because the
        // dice owned after loading depend on the level in force at that point.
        _general->Load();
        _general->SetCurrentLevel(level);
        _dice->Load();
    }

    std::unique_ptr<DiceConfigsController> MakeController() {
        // Each call gives a fresh controller whose starting era comes from the level at that time,
        // so LoadAtLevel has to run first.
        auto controller = std::make_unique<DiceConfigsController>(&_balance, _eras.get());
        controller->Init();
        return controller;
    }

    int CurrentTag(const DiceConfigsController& controller, int id) const {
        // The lookup returns null for an unknown id and the result is used unchecked, so pass only
        // the ids that SetUp creates: 1, 2 or 3.
        return controller.GetCurrentDiceConfigById(id)->SideCount;
    }

    // Declaration order is also a lifetime rule. Members are destroyed in reverse, so each manager
    // goes before the repository, store or balance it points to.
    GameBalance _balance;
    TempFolder _folder;
    std::unique_ptr<engine::save::SaveStore> _store;
    std::unique_ptr<Velto::SaveRepositoryManager> _manager;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::GeneralSaveRepository> _generalRepository;
    std::unique_ptr<Velto::Runeclash::Data::GeneralManager> _general;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::DiceSetSaveRepository> _diceRepository;
    std::unique_ptr<Velto::Runeclash::Data::DiceManager> _dice;
    std::unique_ptr<Velto::Runeclash::Data::ThresholdEvolutionsManager> _eras;
    RecordingResources _resources;
};

TEST_F(DiceConfigsControllerTest, EachDieUsesTheConfigurationOfTheCurrentEra) {
    // Expected tags at a level. The rows step at 8, 16 and 24, with 7 and 8 on the two sides of an
    // edge. At level 16 (era 2) green's index is 2 - 1 = 1, hence 201. At level 24 the second blue
    // die would need index 3 - 2 = 1, past its single configuration, so it stays at 300.
    struct Case {
        int level;
        int blue;
        int green;
        int secondBlue;
    };
    // Green's first era is 1 (level 10): before it its first configuration applies. The second blue die
    // has one configuration for eras 2 and 3 and keeps it.
    for (const Case c : {Case{0, 100, 200, 300}, Case{7, 100, 200, 300}, Case{8, 101, 200, 300},
                         Case{16, 102, 201, 300}, Case{24, 103, 202, 300}, Case{40, 103, 202, 300}}) {
        SCOPED_TRACE(c.level);
        // The same managers are loaded again for every row, while the controller is made anew, so
        // no era carries over from the row before.
        LoadAtLevel(c.level);
        const auto controller = MakeController();
        EXPECT_EQ(CurrentTag(*controller, 1), c.blue);
        EXPECT_EQ(CurrentTag(*controller, 2), c.green);
        EXPECT_EQ(CurrentTag(*controller, 3), c.secondBlue);
    }
}

TEST_F(DiceConfigsControllerTest, LookupsByIdIndexAndColour) {
    // Level 20 lies in era 2, which gives green its second configuration: 2 - 1 = 1, tag 201.
    LoadAtLevel(20);
    const auto controller = MakeController();
    ASSERT_EQ(controller->DiceConfigsDatas().size(), 3u);
    EXPECT_EQ(controller->DiceConfigsDatas()[1].Id(), 2);
    EXPECT_EQ(controller->DiceConfigsDatas()[1].IndexEnvironmentOfFirstUse(), 1);
    EXPECT_EQ(controller->GetCurrentDiceConfigByIndex(1)->SideCount, 201);
    // The two ends differ: an index past the last die gives null, a negative one throws. Callers
    // that loop until null rely on the first.
    EXPECT_EQ(controller->GetCurrentDiceConfigByIndex(3), nullptr);
    EXPECT_THROW(controller->GetCurrentDiceConfigByIndex(-1), std::out_of_range);
    EXPECT_EQ(controller->GetCurrentDiceConfigById(9), nullptr);
    // The first-era configuration of the first die of the colour, even in a later era.
    EXPECT_EQ(controller->GetDiceConfigByType(TypeDice::blue)->SideCount, 100);
    EXPECT_EQ(controller->GetDiceConfigByType(TypeDice::green)->SideCount, 200);
    EXPECT_EQ(controller->GetDiceConfigByType(TypeDice::teal), nullptr);
}

TEST_F(DiceConfigsControllerTest, EnteringANewEraResetsTheOwnedDice) {
    LoadAtLevel(7);
    const auto controller = MakeController();
    // Raised above 1 so that the fall back to level 1 can be seen after the reset.
    _dice->SetDiceUpgradeLvl(1, 5);
    _resources.amounts[TypeResource::Blue] = 140;
    _resources.amounts[TypeResource::Green] = 30;
    // The reseter shares the test's controller, dice and resources, so its effects are read back
    // from those same objects.
    DiceLvlReseter reseter(controller.get(), &_resources, _dice.get(), _eras.get());

    _general->SetCurrentLevel(8);  // the eighth level won: the first level of era 1
    // This has to follow the level change: the controller was made in era 0, and the reset is what
    // takes it to era 1.
    reseter.UpdateEvolutionAllDice();

    EXPECT_EQ(_dice->GetDiceUpgradeLvl(1), 1);
    EXPECT_EQ(_resources.amounts[TypeResource::Blue], 0);
    EXPECT_EQ(CurrentTag(*controller, 1), 101);
    // Only the owned die changed: one change, of its colour.
    ASSERT_EQ(_resources.changes.size(), 1u);
    EXPECT_EQ(_resources.changes[0], std::make_pair(TypeResource::Blue, -140));
    EXPECT_EQ(_resources.amounts[TypeResource::Green], 30);
    EXPECT_FALSE(_dice->HasDice(2));
    EXPECT_EQ(CurrentTag(*controller, 2), 200);
}

TEST_F(DiceConfigsControllerTest, ResetEmptiesTheOldErasColour) {
    // A die whose colour changes with the era: the old era's colour is the one emptied.
    _balance.DiceIds[0].DiceConfigs[1]->SetTypeResource(TypeResource::Purple);
    LoadAtLevel(7);
    const auto controller = MakeController();
    _resources.amounts[TypeResource::Blue] = 50;
    _resources.amounts[TypeResource::Purple] = 20;
    DiceLvlReseter reseter(controller.get(), &_resources, _dice.get(), _eras.get());

    _general->SetCurrentLevel(8);
    // Resets one die directly, without the walk over owned dice. The resource must be chosen
    // before the controller moves on: afterwards the die's current configuration names Purple, and
    // the 20 there would be lost instead of the 50 Blue.
    reseter.ResetLevelUpgradeCube(controller->DiceConfigsDatas()[0]);

    EXPECT_EQ(_resources.amounts[TypeResource::Blue], 0);
    EXPECT_EQ(_resources.amounts[TypeResource::Purple], 20);
    EXPECT_EQ(CurrentTag(*controller, 1), 101);
}

TEST_F(DiceConfigsControllerTest, MissingCollaboratorsAreNamed) {
    // Runs one construction and compares the parameter name carried by the error. An exception of
    // another type is not caught here and fails the test by escaping it.
    const auto expectName = [](auto make, const std::string& name) {
        try {
            make();
            ADD_FAILURE() << "no error for " << name;
        } catch (const engine::di::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), name);
        }
    };
    // Never initialised, since the constructors below need nothing from it but a non-null address.
    DiceConfigsController controller(&_balance, _eras.get());
    expectName([&] { DiceConfigsController(nullptr, _eras.get()); }, "balance");
    expectName([&] { DiceConfigsController(&_balance, nullptr); }, "thresholdEvolutionsManager");
    expectName([&] { DiceLvlReseter(nullptr, &_resources, _dice.get(), _eras.get()); },
               "diceConfigsController");
    expectName([&] { DiceLvlReseter(&controller, nullptr, _dice.get(), _eras.get()); }, "resourceController");
    expectName([&] { DiceLvlReseter(&controller, &_resources, nullptr, _eras.get()); }, "diceManager");
    expectName([&] { DiceLvlReseter(&controller, &_resources, _dice.get(), nullptr); },
               "thresholdEvolutionsManager");
}

}  // namespace
