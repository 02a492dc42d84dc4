#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/save/SaveStore.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Core/GameApp.h"
#include "game/Players/BattleSimulator.h"
#include "game/Sounds/SoundClipLibrary.h"
#include "support/TempFolder.h"

namespace {

using Velto::Runeclash::Sounds::SoundClipLibrary;

BattleSimulator::Options FirstLevel() {
    BattleSimulator::Options options;
    options.level = 0;
    options.dice = {1};
    options.diceLevel = 5;  // faces that differ, so the seed's draws decide the battle
    options.seed = 3;
    options.assetsDir = RUNECLASH_SOURCE_DIR "/assets";
    return options;
}

struct Played {
    BattleSimulator::Result result;
    bool clipsMade = false;
    bool saveInMemory = false;
};

Played Play(const BattleSimulator::Options& options) {
    BattleSimulator simulator(options);
    simulator.Start();
    Played played;
    played.clipsMade = SoundClipLibrary::Find(SoundClipLibrary::kHit) != nullptr;
    played.saveInMemory = simulator.App().ProjectContainer().Resolve<engine::save::SaveStore>().InMemory();
    played.result = simulator.Play();
    return played;
}

// By default the simulator makes no sounds and keeps its save in memory; asked, it makes the clips and
// writes the save to the folder given. Neither changes a single event of the battle.
TEST(SimulatorSoundAndSaveTest, SoundsAndTheSaveFileAreMadeOnlyWhenAskedAndChangeNothing) {
    const Played fast = Play(FirstLevel());
    EXPECT_FALSE(fast.clipsMade);
    EXPECT_TRUE(fast.saveInMemory);

    TempFolder folder;
    BattleSimulator::Options asked = FirstLevel();
    asked.sounds = true;
    asked.saveDir = folder.Path();
    const Played full = Play(asked);
    EXPECT_TRUE(full.clipsMade);
    EXPECT_FALSE(full.saveInMemory);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / engine::save::SaveStore::DefaultFileName));

    ASSERT_FALSE(fast.result.events.empty());
    EXPECT_EQ(fast.result.events, full.result.events);
    EXPECT_EQ(fast.result.ToJson(), full.result.ToJson());
}

}  // namespace

// Several battles in one process share one loaded balance: each is the battle a process of its own plays with
// its seed, whatever was played before it.
TEST(SimulatorSoundAndSaveTest, BattlesSharingOneBalanceEachPlayAsAlone) {
    BattleSimulator::Options shared = FirstLevel();
    shared.balance = Velto::Runeclash::Data::BalanceLoader(
                         Velto::Runeclash::Data::BalanceLoader::DirectoryReader(shared.assetsDir))
                         .Load();
    for (const std::uint64_t seed : {3u, 4u, 3u}) {
        shared.seed = seed;
        const BattleSimulator::Result together = BattleSimulator(shared).Run();
        BattleSimulator::Options alone = FirstLevel();
        alone.seed = seed;
        const BattleSimulator::Result apart = BattleSimulator(alone).Run();
        ASSERT_FALSE(apart.events.empty());
        EXPECT_EQ(together.events, apart.events) << "seed " << seed;
        EXPECT_EQ(together.result, apart.result) << "seed " << seed;
    }
}
