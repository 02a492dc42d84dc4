/*
 * Checks how the scenery picks its floor and fog looks: by era index, at random for -1, and not at
 * all when the lists are empty. The first tests instantiate the scenery from the shipped assets in
 * a bare world, call SwitchToIndex and read the material names back from the renderers. Another
 * writes faulty files and expects the loader to name the field. The last boots the whole game at
 * several saved levels and reads the same renderers through the level.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Level/EnvironmentSwitcher.h"
#include "game/Level/Level.h"
#include "game/Templates/EnvironmentTemplateBuilder.h"
#include "support/GameBootFixture.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using engine::render::Material;
using engine::render::MaterialPtr;

class EnvironmentTest : public testing_support::WorldFixture {
protected:
    // Names count up from zero: prefix Floor with count 4 gives Floor0 to Floor3.
    static std::vector<MaterialPtr> Materials(const std::string& prefix, int count) {
        std::vector<MaterialPtr> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(std::make_shared<Material>(prefix + std::to_string(i)));
        }
        return out;
    }
    // The scenery as the game builds it from the shipped looks.
    EnvironmentSwitcher& Scenery() {
        const auto scenery = EnvironmentTemplateBuilder::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
        engine::GameObject& root = engine::Instantiate(EnvironmentTemplateBuilder::Build(scenery));
        return *root.GetComponent<EnvironmentSwitcher>();
    }
    // Slot 1 is the floor slot that follows the era; slot 0 holds the rim.
    static std::string Floor(EnvironmentSwitcher& s) { return s._floor.Get()->sharedMaterials()[1]->name(); }
    static std::string Fog(EnvironmentSwitcher& s) { return s._fog.Get()->sharedMaterial()->name(); }
};

// Four eras' looks: an era index past them uses the last; the rim slot never changes.
TEST_F(EnvironmentTest, AnEraPastTheLooksUsesTheLastAndOnlyTheFloorsEraSlotChanges) {
    EnvironmentSwitcher& s = Scenery();
    ASSERT_EQ(s._materials.size(), 4u);
    ASSERT_EQ(s._floor.Get()->materialCount(), 2);
    const MaterialPtr rim = s._floor.Get()->sharedMaterials()[0];
    struct Case {
        int era;
        std::size_t look;
    };
    // With four looks the last index is 3, so era 7 must show look 3, just as era 3 does.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}}) {
        s.SwitchToIndex(c.era);
        EXPECT_EQ(Floor(s), s._materials[c.look]->name()) << c.era;
        EXPECT_EQ(Fog(s), s._materialsFog[c.look]->name()) << c.era;
        EXPECT_EQ(s._floor.Get()->sharedMaterials()[0], rim);
    }
}

// -1 draws floor and fog separately from the world's generator: over many draws every pairing shows up,
// and the same seed gives the same picks.
TEST_F(EnvironmentTest, MinusOnePicksFloorAndFogIndependentlyOnTheWorldsGenerator) {
    EnvironmentSwitcher& s = Scenery();
    auto draw = [&] {
        std::vector<std::string> seen;
        // Seeding inside the lambda restarts the generator for each run, so the second run has to
        // repeat the first pick for pick.
        world().GetRandom().SetSeed(42);
        for (int i = 0; i < 200; ++i) {
            s.SwitchToIndex(-1);
            seen.push_back(Floor(s) + "/" + Fog(s));
        }
        return seen;
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
    // Four floors times four fogs make 16 pairings. If one draw chose both, at most 4 would
    // appear.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 16u);
}

TEST_F(EnvironmentTest, EmptyListsLeaveTheRenderersAndASlotPastTheFloorIsRefused) {
    EnvironmentSwitcher& s = Scenery();
    // Look 1 is put on first, so that the later call with 3 on empty lists has a known look to
    // leave alone.
    s.SwitchToIndex(1);
    const std::string floor = Floor(s);
    const std::string fog = Fog(s);
    s._materials.clear();
    s._materialsFog.clear();
    s.SwitchToIndex(3);
    EXPECT_EQ(Floor(s), floor);
    EXPECT_EQ(Fog(s), fog);
    // The floor list is filled again because an empty one leaves the floor untouched. The floor
    // has slots 0 and 1, so index 2 is the first one past its end.
    s._materials = Materials("Floor", 4);
    s._index = 2;
    EXPECT_THROW(s.SwitchToIndex(0), std::out_of_range);
}

// Authored looks that cannot be used stop the scenery's load with the file and the field named.
TEST_F(EnvironmentTest, UnusableAuthoredLooksAreRefusedByName) {
    struct Case {
        std::string json;
        std::string field;
    };
    const std::string fog = R"("Fogs": [{"Name": "F", "Color": [0.5, 0.5, 0.5, 0.5]}])";
    const std::string floors = R"("Floors": [{"Name": "G", "Color": [0.1, 0.2, 0.3]}])";
    for (const Case& c :
         {Case{R"({"FloorSlot": 2, )" + floors + ", " + fog + "}", "FloorSlot"},
          Case{R"({"FloorSlot": -1, )" + floors + ", " + fog + "}", "FloorSlot"},
          Case{R"({"FloorSlot": 1, "Floors": [], )" + fog + "}", "Floors"},
          Case{R"({"FloorSlot": 1, "Floors": [{"Name": "G", "Color": [0.1, 2, 0.3]}], )" + fog + "}",
               "Floors[0].Color[1]"},
          Case{R"({"FloorSlot": 1, )" + floors + "}", "Fogs"}}) {
        TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "environment");
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the loader reads it. The folder is created first because ofstream does not
        // create directories.
        std::ofstream(folder.Path() / EnvironmentTemplateBuilder::kFile) << c.json;
        try {
            EnvironmentTemplateBuilder::LoadFromAssets(folder.Path());
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::invalid_argument& e) {
            // The quotes belong to the search: without them, a message about Floors[0].Color[1]
            // would also satisfy a search for Floors.
            EXPECT_NE(std::string(e.what()).find("\"" + c.field + "\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("environment_main.json"), std::string::npos) << e.what();
        }
    }
}

// The game scene's level builds the scenery and dresses it for the saved level's era.
struct EraCase {
    int savedLevel;
    const char* floor;
    const char* fog;
};

class EnvironmentInGameTest : public testing_support::GameBootFixture,
                              public testing::WithParamInterface<EraCase> {};

TEST_P(EnvironmentInGameTest, TheLevelDressesTheFloorAndFogForThePlayersEra) {
    Boot(nullptr, GetParam().savedLevel);
    engine::GameObject* scenery = GameLevel().Environment();
    ASSERT_NE(scenery, nullptr);
    EXPECT_EQ(scenery->name(), EnvironmentTemplateBuilder::kName);
    auto& switcher = *scenery->GetComponent<EnvironmentSwitcher>();
    EXPECT_EQ(switcher._floor.Get()->sharedMaterials()[1]->name(), GetParam().floor);
    EXPECT_EQ(switcher._fog.Get()->sharedMaterial()->name(), GetParam().fog);
}

// The names are spelled out, not read from the loaded looks, so renaming a look in the assets
// means changing them here too.
INSTANTIATE_TEST_SUITE_P(Eras, EnvironmentInGameTest,
                         testing::Values(EraCase{0, "FloorAncient", "FogAncient"},
                                         EraCase{16, "FloorCastle", "FogCastle"},
                                         EraCase{40, "FloorCity", "FogCity"}));

}  // namespace
