/*
 * Exercises towers from spawning to their fall: where units appear, how a die's trails delay them,
 * which events are raised, and how the tower's look changes. The fixture adds a Blue tower with
 * two spawn points beside the usual pair; spawn tests use that one, and the others use blue and
 * red. Much of the behaviour depends on time, so tests step the world to just before and just
 * after a moment such as a trail's landing. Events are observed through handlers that count calls
 * or collect their arguments.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "game/Tower/TowerViewer.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Vfx/ISpawnTrailOwner.h"
#include "game/Vfx/SpawnTrail.h"
#include "game/Visual/FlyingText.h"
#include "tests/game/units/BattleFixture.h"

namespace units_test {
namespace {

// Gives trails a fixed start and an opaque yellow, so that the tests can compare colours exactly.
class Die final : public ISpawnTrailOwner {
public:
    glm::vec3 TrailPosition() const override { return {5.0f, 0.0f, -25.0f}; }
    engine::render::Color TrailColor() const override { return {1.0f, 1.0f, 0.0f, 1.0f}; }
};

// The Blue tower is rebuilt with two spawn points.
class TowerTest : public BattleFixture {
protected:
    void SetUp() override {
        // Must come first: it sets up the world and the red tower that Init receives below as the
        // enemy.
        BattleFixture::SetUp();
        TowerTemplateBuilder::Options options;
        options.name = "TwoPointTower";
        options.spawnPoints = 2;
        twoPoints = &engine::Instantiate(TowerTemplateBuilder::Build(options), glm::vec3(0.0f, 0.0f, -20.0f),
                                         glm::quat(1, 0, 0, 0));
        twoPoints->Init(1000, PlayerType::Blue, red, nullptr);
        twoPoints->InitTowerViewer(0);
        // While this is off, SpawnUnit and CreateUnit make nothing, so the spawn tests depend on
        // it.
        twoPoints->SetIsCanRegisterUnits(true);
    }

    std::vector<glm::vec3> Positions(const MainTower& tower) const {
        std::vector<glm::vec3> positions;
        for (const Unit* unit : tower.Units()) {
            positions.push_back(unit->transform().position());
        }
        return positions;
    }
    // Valid for index 0 and 1 only, as the tower is built with two spawn points.
    glm::vec3 Point(int index) const {
        return twoPoints->SpawnPoints()[static_cast<std::size_t>(index)]->position();
    }

    MainTower* twoPoints = nullptr;
    Die die;
};

TEST_F(TowerTest, UnitsOfOneCallGoRoundRobinOverTheSpawnPointsAndEveryCallStartsAtTheFirst) {
    twoPoints->SpawnUnit(units.Get("Statue"), 3, units.DefaultStats("Statue"), nullptr);
    EXPECT_EQ(Positions(*twoPoints), (std::vector<glm::vec3>{Point(0), Point(1), Point(0)}));
    twoPoints->SpawnUnit(units.Get("Statue"), 1, units.DefaultStats("Statue"), nullptr);
    // The call before ended on point 0, so carrying on the rotation would have given point 1.
    EXPECT_EQ(Positions(*twoPoints).back(), Point(0));
}

TEST_F(TowerTest, ADiesUnitsTravelOnATrailAndAppearAtTheirSpawnPointsWhenItLands) {
    int spawned = 0;
    twoPoints->UnitSpawned().Add([&](Unit&) { ++spawned; });
    twoPoints->SpawnUnit(units.Get("Statue"), 2, units.DefaultStats("Statue"), &die);
    // With a die passed in, the units do not exist until their trails land; with nullptr they are
    // made within the call.
    EXPECT_TRUE(twoPoints->Units().empty());
    // Nothing has landed after 0.25 seconds and both units are there by 0.35, so the flight ends
    // between these two times.
    StepSeconds(0.25f);
    EXPECT_EQ(spawned, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(Positions(*twoPoints), (std::vector<glm::vec3>{Point(0), Point(1)}));
    StepSeconds(0.2f);
    // One trail was used per unit, and both are back in the pool once they have finished.
    EXPECT_EQ(PoolManager::PoolCount("SpawnTrail"), 2);
}

TEST_F(TowerTest, ATrailFliesInTheDiesColourTransparentAtBothEndsAndEndsAboveAndBehindTheSpawnPoint) {
    twoPoints->SpawnUnit(units.Get("Statue"), 1, units.DefaultStats("Statue"), &die);
    // One step lets the trail get going before its colours are read.
    Step();
    auto* trail = world().Scenes().FindObjectOfType<SpawnTrail>();
    ASSERT_NE(trail, nullptr);
    const engine::render::TrailRenderer& line = *trail->_trail;
    const engine::render::Color yellow = die.TrailColor();
    EXPECT_EQ(line.ColorAt(0.0f), engine::render::Color(yellow.r, yellow.g, yellow.b, 0.0f));
    // The alpha is 0.75 halfway although the die's colour is opaque: the fade belongs to the
    // line's gradient.
    EXPECT_FLOAT_EQ(line.ColorAt(0.5f).a, 0.75f);
    EXPECT_EQ(line.ColorAt(1.0f).a, 0.0f);
    engine::render::MaterialPropertyBlock block;
    line.GetPropertyBlock(block);
    // The material's base colour keeps the die's full alpha, unlike the gradient, which is
    // transparent at both ends.
    EXPECT_EQ(block.GetColor(engine::render::TrailRenderer::kBaseColorName), yellow);
    StepSeconds(0.3f);
    // The trail's end is 5 above the spawn point and 1 back along z, not on the spot where the
    // unit appears.
    EXPECT_EQ(trail->transform().position(), Point(0) + glm::vec3(0.0f, 5.0f, -1.0f));
}

TEST_F(TowerTest, NothingIsMadeWhileTheTowerRefusesUnitsNorWhenATrailLandsAfterIt) {
    twoPoints->SetIsCanRegisterUnits(false);
    twoPoints->SpawnUnit(units.Get("Statue"), 2, units.DefaultStats("Statue"), nullptr);
    // Both routes are tried, the immediate one and the one by trail, and the wait below gives a
    // trail time to land.
    twoPoints->SpawnUnit(units.Get("Statue"), 2, units.DefaultStats("Statue"), &die);
    EXPECT_EQ(twoPoints->CreateUnit(units.Get("Statue"), Point(0), units.DefaultStats("Statue")), nullptr);
    StepSeconds(0.5f);
    EXPECT_TRUE(twoPoints->Units().empty());

    twoPoints->SetIsCanRegisterUnits(true);
    twoPoints->SpawnUnit(units.Get("Statue"), 2, units.DefaultStats("Statue"), &die);
    StepSeconds(0.1f);
    // The trails are 0.1 seconds into their flight here, so permission has to be checked again on
    // landing and not just at launch.
    twoPoints->SetIsCanRegisterUnits(false);
    StepSeconds(0.5f);
    EXPECT_TRUE(twoPoints->Units().empty());
}

TEST_F(TowerTest, ADieSpawnsNothingFromATowerWithoutHealth) {
    twoPoints->Health()->Reduce(5000.0f);
    // Switched on after the health is gone, so that the lack of health alone can explain why no
    // units appear.
    twoPoints->SetIsCanRegisterUnits(true);
    twoPoints->SpawnUnit(units.Get("Statue"), 2, units.DefaultStats("Statue"), &die);
    StepSeconds(0.5f);
    EXPECT_TRUE(twoPoints->Units().empty());
}

TEST_F(TowerTest, ANonLethalHitReportsItsTruncatedDamageAndTheLethalOneOnlyTheFall) {
    std::vector<int> hits;
    int falls = 0;
    red->DamageTaked().Add([&](int damage) { hits.push_back(damage); });
    red->Died().Add([&](BaseTower& tower) {
        EXPECT_EQ(&tower, red);
        ++falls;
    });
    red->Damagable()->TakeDamage(7.9f);
    // 7.9 is reported as 7. Together with 995 it exceeds the tower's 1000 health, so this hit
    // raises Died but not DamageTaked, and the third hit, on a fallen tower, raises neither.
    red->Damagable()->TakeDamage(995.0f);
    red->Damagable()->TakeDamage(10.0f);
    EXPECT_EQ(hits, std::vector<int>{7});
    EXPECT_EQ(falls, 1);
    // View 1 is shown after the fall; view 0 is the standing tower, to which Restart returns.
    EXPECT_EQ(red->CurrentTowerViewer()->CurrentTowerView(), red->CurrentTowerViewer()->TowerViewes()[1]);
}

TEST_F(TowerTest, RemovingAllUnitsRaisesNoDeathsAndOnlyEnemyDeathsShowExperience) {
    engine::GameObject& texts = engine::GameObject::Create("Texts");
    auto& flying = texts.AddComponent<Velto::FlyingText>();
    std::vector<Unit*> experience;
    flying.OnDieUnit().Add([&](Unit& unit) { experience.push_back(&unit); });
    int blueDeaths = 0;
    int redDeaths = 0;
    blue->UnitDied().Add([&](Unit&) { ++blueDeaths; });
    red->UnitDied().Add([&](Unit&) { ++redDeaths; });

    Unit& mine = SpawnAt(*blue, "Statue", glm::vec3(30.0f, 0.0f, 0.0f));
    Unit& theirs = SpawnAt(*red, "Statue", glm::vec3(-30.0f, 0.0f, 0.0f));
    mine.Health()->Reduce(500.0f);
    theirs.Health()->Reduce(500.0f);
    // Both units died, yet the handler was given just the Red one.
    EXPECT_EQ(experience, std::vector<Unit*>{&theirs});

    SpawnAt(*blue, "Statue", glm::vec3(30.0f, 0.0f, 5.0f));
    SpawnAt(*red, "Statue", glm::vec3(-30.0f, 0.0f, 5.0f));
    // These two units are still alive when removed. The counts below therefore stay at 1, from the
    // earlier kills.
    blue->RemoveAllUnits();
    red->RemoveAllUnits();
    EXPECT_EQ(blueDeaths, 1);
    EXPECT_EQ(redDeaths, 1);
    EXPECT_TRUE(blue->Units().empty());
    EXPECT_TRUE(red->Units().empty());
}

TEST_F(TowerTest, EachTowerKeepsOnlyItsOwnUnitsAndBindsABarForEach) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    auto& bars = canvas.AddComponent<HealthBarsContainer>();
    // The container has to be set before the units are spawned, since their bars are bound as they
    // join the tower.
    blue->SetHeathBarContainer(&bars);
    red->SetHeathBarContainer(&bars);
    Unit& mine = SpawnAt(*blue, "Statue", glm::vec3(30.0f, 0.0f, 0.0f));
    Unit& theirs = SpawnAt(*red, "Statue", glm::vec3(-30.0f, 0.0f, 0.0f));
    EXPECT_EQ(blue->Units(), std::vector<Unit*>{&mine});
    EXPECT_EQ(red->Units(), std::vector<Unit*>{&theirs});
    const std::vector<HealthBar*> made = bars.HealthBars();
    ASSERT_EQ(made.size(), 2u);
    // Bars are listed in the order the units were spawned: green for the Blue unit, then red for
    // the Red one.
    EXPECT_EQ(made[0]->_fill->color(), engine::render::Color(0, 1, 0, 1));
    EXPECT_EQ(made[1]->_fill->color(), engine::render::Color(1, 0, 0, 1));
    EXPECT_EQ(made[0]->Target(), mine.SpawnHealthBar());
    EXPECT_EQ(made[1]->Health(), theirs.Health());
}

TEST_F(TowerTest, TheFallRemovesTheTowersUnitsAndRestartStandsItUpAtFullHealth) {
    SpawnAt(*red, "Statue", glm::vec3(-30.0f, 0.0f, 0.0f));
    int redDeaths = 0;
    red->UnitDied().Add([&](Unit&) { ++redDeaths; });
    red->Health()->Reduce(2000.0f);
    EXPECT_TRUE(red->Units().empty());
    // Units cleared away by the fall do not count as killed, so UnitDied stays silent.
    EXPECT_EQ(redDeaths, 0);
    red->Restart();
    EXPECT_EQ(red->Health()->CurrentHealth(), 1000.0f);
    EXPECT_EQ(red->CurrentTowerViewer()->CurrentTowerView(), red->CurrentTowerViewer()->TowerViewes()[0]);
    red->Upgrade(1500.0f);
    // Upgrade raises the current health along with the maximum: 1500 at once, not 1000 out of
    // 1500.
    EXPECT_EQ(red->Health()->CurrentHealth(), 1500.0f);
}

TEST_F(TowerTest, ALookWithoutADestroyedModelIsRejectedBeforeAnyModelIsRead) {
    engine::GameObject& object = engine::GameObject::Create("Look");
    auto& look = object.AddComponent<TowerViewer>();
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared as well. The
    // message shows which check stopped Init, as this look has no models set at all.
    try {
        look.Init(red);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "died model is null");
    }
}

// The era's index picks the look, so both towers carry one for every era, the last one included.
TEST_F(TowerTest, BothTowersShowTheLookOfEveryEraAndOnlyThatOne) {
    for (MainTower* tower : {blue, red}) {
        for (int era = 0; era < TowerTemplateBuilder::kEraLooks; ++era) {
            tower->InitTowerViewer(era);
            // Counting the active looks catches an earlier era's look left on, which checking the
            // current one alone would miss.
            int shown = 0;
            for (const TowerViewer* look : tower->TowerViews()) {
                shown += look->gameObject().activeSelf() ? 1 : 0;
            }
            EXPECT_EQ(shown, 1);
            EXPECT_TRUE(tower->CurrentTowerViewer()->gameObject().activeSelf());
            EXPECT_EQ(tower->CurrentTowerViewer(), tower->TowerViews()[static_cast<std::size_t>(era)]);
        }
    }
}

TEST_F(TowerTest, EnemyUnitsCloseToALookMakeItSeeThrough) {
    TowerViewer& look = *red->CurrentTowerViewer();
    EXPECT_EQ(look.CurrentAlpha(), 1.0f);
    // One unit from the centre of the Red tower, and on the opposing side.
    SpawnAt(*blue, "Statue", glm::vec3(1.0f, 0.0f, 20.0f));
    StepSeconds(1.0f);
    EXPECT_LT(look.CurrentAlpha(), 0.5f);
}

TEST_F(TowerTest, WithDrawingOffALookKeepsItsFadeAndEasesToItOnceDrawn) {
    TowerViewer& look = *red->CurrentTowerViewer();
    auto& render = world().Extension<engine::render::RenderSystem>();
    render.SetEnabled(false);
    SpawnAt(*blue, "Statue", glm::vec3(1.0f, 0.0f, 20.0f));
    StepSeconds(1.0f);
    // The enemy has been close for a whole second, but without drawing the alpha does not move.
    EXPECT_EQ(look.CurrentAlpha(), 1.0f);
    render.SetEnabled(true);
    // The unit has not moved, so turning drawing on is enough to start the fade.
    StepSeconds(1.0f);
    EXPECT_LT(look.CurrentAlpha(), 0.5f);
}

}  // namespace
}  // namespace units_test
