/*
 * Drives health bars through their container with a scripted health and checks what they show
 * after hits, heals, deaths, reuse and the loss of a target. A test spawns a bar bound to a
 * health, changes that health, and the events raised move the bar's fill at once. With drawing on,
 * the back fill catches up only after a delay, so tests step the world before reading it. The
 * later tests run the same bars inside a battle canvas and read the floating heal texts. Both
 * fixtures work through one container pointer, which their SetUp fills before each test.
 */
#include "game/UI/HealthBar/HealthBar.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/HealthBar/BattleCanvasSeam.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Unit/Interfaces/IHealth.h"
#include "support/WorldFixture.h"

namespace {

// A health that does what IHealth promises and nothing more.
class TestHealth final : public IHealth {
public:
    explicit TestHealth(float full) : _current(full), _initial(full) {}

    bool IsDie() const override { return _die; }
    float CurrentHealth() const override { return _current; }
    float InitialHealth() const override { return _initial; }
    engine::Event<float>& OnChangeHealth() override { return _change; }
    engine::Event<float, float>& OnIncreaseHealth() override { return _increase; }
    engine::Event<>& Died() override { return _died; }
    // Restores the value silently: no event is raised, so a listener isn't told of the refill.
    void Restart() override {
        _die = false;
        _current = _initial;
    }
    void Reduce(float damage) override {
        // Hits after death change nothing, so the death event comes once until Restart.
        if (_die) {
            return;
        }
        // The value isn't clamped at zero: 100 reduced by 150 leaves -50. The lethal hit raises
        // the death event alone, with no change event before it.
        _current -= damage;
        if (_current > 0.0f) {
            _change.Invoke(damage);
        } else {
            _die = true;
            _died.Invoke();
        }
    }
    // Caps the value at full and reports the new value with the amount really gained: at 70 of
    // 100, a heal of 50 raises (100, 30). At full health the event still goes out, with an amount
    // of 0.
    void Increase(float heal) override {
        const float before = _current;
        _current = std::min(_initial, _current + heal);
        _increase.Invoke(_current, _current - before);
    }

private:
    bool _die = false;
    float _current;
    float _initial;
    engine::Event<float> _change;
    engine::Event<float, float> _increase;
    engine::Event<> _died;
};

class HealthBarTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        bars = &canvas.AddComponent<HealthBarsContainer>();
    }

    // A unit's anchor on the field.
    engine::Transform& Anchor(const char* name = "Anchor") {
        return engine::GameObject::Create(name).transform();
    }

    // Without an anchor given, each call creates a fresh one, so bars spawned this way never share
    // a target. Tests that destroy or switch off the target pass their own.
    HealthBar& Spawn(const std::shared_ptr<TestHealth>& health, engine::Transform* anchor = nullptr) {
        return bars->SpawnHealthBar(anchor != nullptr ? anchor : &Anchor(), health, glm::vec2(90.0f, 14.0f),
                                    engine::render::Color(0, 1, 0, 1), false);
    }

    // Both helpers read the image's fraction, where 1 is a full bar, so expectations are current
    // value over full value.
    static float Fill(const HealthBar& bar) { return bar._fill->fillAmount(); }
    static float BackFill(const HealthBar& bar) { return bar._backFill->fillAmount(); }

    HealthBarsContainer* bars = nullptr;
};

TEST_F(HealthBarTest, AHitDropsTheFillAtOnceAndTheBackFillAFifthOfASecondLater) {
    auto health = std::make_shared<TestHealth>(100.0f);
    HealthBar& bar = Spawn(health);
    EXPECT_FALSE(bar.IsImageVisible());

    health->Reduce(30.0f);
    EXPECT_FLOAT_EQ(Fill(bar), 0.7f);
    EXPECT_FLOAT_EQ(BackFill(bar), 1.0f);
    EXPECT_TRUE(bar.IsImageVisible());

    // The two steps bracket the 0.2 second delay: at 0.18 the back fill still stands at full, and
    // at 0.23 it has dropped to the fill's 0.7.
    StepSeconds(0.18f);
    EXPECT_FLOAT_EQ(BackFill(bar), 1.0f);
    StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(BackFill(bar), 0.7f);
    EXPECT_TRUE(bar.IsImageVisible());
}

TEST_F(HealthBarTest, HealedBackToFullTheBarHidesOnceTheBackFillCatchesUp) {
    auto health = std::make_shared<TestHealth>(100.0f);
    HealthBar& bar = Spawn(health);
    health->Reduce(30.0f);
    // The heal lands before the back fill has moved for the hit, so both changes are pending on
    // the same bar. The bar may hide only once fill and back fill are full again.
    health->Increase(30.0f);
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(BackFill(bar), 1.0f);
    EXPECT_FALSE(bar.IsImageVisible());
}

TEST_F(HealthBarTest, ALethalHitReleasesTheBarWithoutShowingIt) {
    auto health = std::make_shared<TestHealth>(100.0f);
    HealthBar& bar = Spawn(health);
    // 100 - 150 is below zero, so the bar hears only the death event. It must let go of its health
    // and vanish from the container's lookup without a frame being stepped.
    health->Reduce(150.0f);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_EQ(bar.Health(), nullptr);
    EXPECT_EQ(bars->BarOf(health.get()), nullptr);
}

TEST_F(HealthBarTest, AReusedBarHearsItsNewHolderOnlyAndGetsNoStepOfTheLastOne) {
    auto first = std::make_shared<TestHealth>(100.0f);
    HealthBar& bar = Spawn(first);
    first->Reduce(30.0f);
    // Released while the back fill step of the 30 point hit is still waiting. That step must not
    // reach the bar's next holder.
    bars->DestroyHealthBar(first.get());

    auto second = std::make_shared<TestHealth>(100.0f);
    HealthBar& reused = Spawn(second);
    ASSERT_EQ(&reused, &bar);
    // The old holder is still alive at 70 and raises a change event here. A bar still subscribed
    // to it would drop below full.
    first->Reduce(20.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Fill(reused), 1.0f);
    EXPECT_FLOAT_EQ(BackFill(reused), 1.0f);
    EXPECT_FALSE(reused.IsImageVisible());

    second->Reduce(50.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Fill(reused), 0.5f);
    EXPECT_FLOAT_EQ(BackFill(reused), 0.5f);
}

TEST_F(HealthBarTest, FreeBarsAreReusedInTheOrderTheyWereMade) {
    std::vector<std::shared_ptr<TestHealth>> healths;
    for (int i = 0; i < 6; ++i) {
        healths.push_back(std::make_shared<TestHealth>(100.0f));
    }
    HealthBar& a = Spawn(healths[0]);
    Spawn(healths[1]);
    HealthBar& c = Spawn(healths[2]);
    // Released in the order third, first, yet the next two spawns get the first bar and then the
    // third. Reuse follows creation order, not release order.
    bars->DestroyHealthBar(healths[2].get());
    bars->DestroyHealthBar(healths[0].get());

    EXPECT_EQ(&Spawn(healths[3]), &a);
    EXPECT_EQ(&Spawn(healths[4]), &c);
    HealthBar& made = Spawn(healths[5]);
    EXPECT_NE(&made, &a);
    EXPECT_NE(&made, &c);
    // Three bars made at the start plus one made when no free bar was left gives four, with the
    // newest at the back of the list.
    EXPECT_EQ(bars->HealthBars().size(), 4u);
    EXPECT_EQ(bars->HealthBars().back(), &made);
}

TEST_F(HealthBarTest, BindingAHealthThatStillHasABarReleasesThatBarFirst) {
    auto health = std::make_shared<TestHealth>(100.0f);
    HealthBar& first = Spawn(health);
    health->Reduce(40.0f);
    // The holder was removed from the field without dying, then spawned again.
    HealthBar& second = Spawn(health);
    EXPECT_EQ(bars->HealthBars().size(), 1u);
    EXPECT_EQ(&second, &first);
    // A new binding takes the current value as full, here 100 - 40 = 60, not the health's initial
    // 100.
    EXPECT_FLOAT_EQ(second.FullValue(), 60.0f);
    health->Reduce(30.0f);
    StepSeconds(0.3f);
    // 60 - 30 leaves 30 of 60, so 0.5. A subscription left over from the first binding would count
    // the hit twice and give 0.
    EXPECT_FLOAT_EQ(Fill(second), 0.5f);
    EXPECT_FLOAT_EQ(BackFill(second), 0.5f);
}

TEST_F(HealthBarTest, ABarWhoseFullValueIsNotPositiveDrawsEmpty) {
    // Plain division would go wrong for both values: 0 / 0 is not a number, and -5 / -5 is 1, a
    // full bar. The exact comparison with 0 rejects both.
    for (float full : {0.0f, -5.0f}) {
        auto health = std::make_shared<TestHealth>(full);
        HealthBar& bar = Spawn(health);
        EXPECT_EQ(Fill(bar), 0.0f) << full;
        EXPECT_EQ(BackFill(bar), 0.0f) << full;
        // Called directly with both signs, so that neither a loss nor a gain can make the bar draw
        // anything.
        bar.ChangeHealth(-10.0f);
        bar.ChangeHealth(10.0f);
        StepSeconds(0.3f);
        EXPECT_EQ(Fill(bar), 0.0f) << full;
        EXPECT_EQ(BackFill(bar), 0.0f) << full;
        bars->DestroyHealthBar(health.get());
    }
}

TEST_F(HealthBarTest, ABarWhoseTargetIsDestroyedIsReleased) {
    auto health = std::make_shared<TestHealth>(100.0f);
    engine::Transform& anchor = Anchor();
    HealthBar& bar = Spawn(health, &anchor);
    engine::Object::Destroy(&anchor.gameObject());
    // The release need not be immediate; the bar has two frames to notice that its target is gone.
    Step(2);
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_EQ(bars->BarOf(health.get()), nullptr);
}

TEST_F(HealthBarTest, TheReviveReleasesOnlyTheBarsOfUnitsOffTheField) {
    auto onField = std::make_shared<TestHealth>(100.0f);
    auto pooled = std::make_shared<TestHealth>(100.0f);
    engine::Transform& pooledAnchor = Anchor("Pooled");
    HealthBar& kept = Spawn(onField);
    HealthBar& freed = Spawn(pooled, &pooledAnchor);
    onField->Reduce(25.0f);
    // An inactive anchor is what marks a unit as off the field here; its health is untouched and
    // still alive.
    pooledAnchor.gameObject().SetActive(false);

    bars->DeactivateOffField();
    EXPECT_EQ(kept.Health(), onField);
    // The kept bar isn't bound again: a new binding would make 75 the full value and show a full
    // bar instead of 0.75.
    EXPECT_FLOAT_EQ(kept.FullValue(), 100.0f);
    EXPECT_FLOAT_EQ(Fill(kept), 0.75f);
    EXPECT_FALSE(freed.gameObject().activeSelf());
    // A released bar stays in the container's list for reuse, so the count remains 2.
    EXPECT_EQ(bars->HealthBars().size(), 2u);

    // Unlike the call above, this one also releases bars whose units are still on the field.
    bars->Deactivate();
    EXPECT_EQ(kept.Health(), nullptr);
}

TEST_F(HealthBarTest, AContainerSwitchedOffKeepsItsBindings) {
    auto health = std::make_shared<TestHealth>(100.0f);
    HealthBar& bar = Spawn(health);
    bars->gameObject().SetActive(false);
    // The bar is inactive through its parent but still subscribed, so the hit counts and the fill
    // reads 90 / 100 after switching back on.
    health->Reduce(10.0f);
    EXPECT_FALSE(bar.gameObject().activeInHierarchy());
    bars->gameObject().SetActive(true);
    EXPECT_EQ(bar.Health(), health);
    EXPECT_FLOAT_EQ(Fill(bar), 0.9f);
}

TEST_F(HealthBarTest, ATowersBarBindsItsHealthOnceAndCountsFromItsCurrentValue) {
    auto health = std::make_shared<TestHealth>(1000.0f);
    engine::GameObject& object = engine::GameObject::Create("TowerBar");
    auto& bar = object.AddComponent<HealthBar>();
    engine::GameObject& part = engine::GameObject::Create("Visible");
    // The parts are wired by hand and no back fill is assigned, so the bar has to work with a fill
    // image alone.
    bar._healthBar = &part;
    bar._fill = &part.AddComponent<engine::ui::Image>();
    bar.Init(health, false, true);
    EXPECT_EQ(bar._fill->color(), HealthBar::kGreenColor);
    health->Reduce(500.0f);
    // Binding the same health again restarts the count at 500 and switches the colour through the
    // last argument. The next hit leaves 250 of 500, so 0.5; hearing it twice would give 0.
    bar.Init(health, false, false);
    EXPECT_FLOAT_EQ(bar.FullValue(), 500.0f);
    EXPECT_EQ(bar._fill->color(), HealthBar::kDefaultColor);
    health->Reduce(250.0f);
    EXPECT_FLOAT_EQ(bar._fill->fillAmount(), 0.5f);
    EXPECT_TRUE(bar.IsImageVisible());
}

TEST_F(HealthBarTest, WithDrawingOffTheBackFillFollowsAtOnceAndTheBarDoesNotFollowItsTarget) {
    // Drawing is switched off before the spawn, so the bar is already disabled when it is handed
    // out.
    world().Extension<engine::render::RenderSystem>().SetEnabled(false);
    auto health = std::make_shared<TestHealth>(100.0f);
    HealthBar& bar = Spawn(health);
    EXPECT_FALSE(bar.enabled());
    // No frame is stepped in this test: fill, back fill and visibility must all be right as soon
    // as the event returns.
    health->Reduce(30.0f);
    EXPECT_FLOAT_EQ(Fill(bar), 0.7f);
    EXPECT_FLOAT_EQ(BackFill(bar), 0.7f);
    health->Increase(30.0f);
    EXPECT_FALSE(bar.IsImageVisible());
}

// The bars of a battle canvas, with the heal text's player the canvas gives them.
class HealTextTest : public HealthBarTest {
protected:
    // Replaces the base SetUp rather than extending it, so the container is the battle canvas's
    // own and no plain one is made.
    void SetUp() override {
        bars = &BattleCanvasSeam::Attach(engine::ui::UiFactory::CreateCanvas("Battle"));
        ASSERT_NE(bars->_playerIncrease.Get(), nullptr);
    }

    // Collects the texts still floating, across the feedbacks of the container's player. Finished
    // ones drop out, so an empty result means nothing is on screen.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (auto* floating : bars->_playerIncrease->FeedbacksOf<engine::ui::FloatingTextFeedback>()) {
            for (engine::ui::Text* text : floating->LiveTexts()) {
                texts.push_back(text->text());
            }
        }
        return texts;
    }
};

TEST_F(HealTextTest, AHealFloatsPlusTheAmountRoundedUp) {
    const struct {
        float heal;
        const char* shown;
    } cases[] = {{2.2f, "+3"}, {5.0f, "+5"}, {0.01f, "+1"}, {0.0f, "+0"}};
    for (const auto& c : cases) {
        auto health = std::make_shared<TestHealth>(100.0f);
        Spawn(health);
        // The hit makes room for the heal; at full health the cap would cut the reported amount to
        // 0.
        health->Reduce(50.0f);
        health->Increase(c.heal);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.shown}) << c.heal;
        // Lets the text run out, or the next case would find two texts where it expects one.
        StepSeconds(1.0f);
        EXPECT_TRUE(Shown().empty()) << c.heal;
        bars->DestroyHealthBar(health.get());
    }
}

TEST_F(HealTextTest, AFullHealShowsItsAmountRefillsAndHidesTheBarAfterTheBackFill) {
    auto health = std::make_shared<TestHealth>(100.0f);
    HealthBar& bar = Spawn(health);
    health->Reduce(30.0f);
    // The hit's back fill settles first, so the later wait belongs to the heal alone. The bar is
    // still visible right after the heal and hides only when that wait is over.
    StepSeconds(0.3f);
    health->Increase(30.0f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"+30"});
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
    EXPECT_TRUE(bar.IsImageVisible());
    StepSeconds(0.3f);
    EXPECT_FALSE(bar.IsImageVisible());
}

TEST_F(HealTextTest, HealsOfTwoBarsShowTogetherAndARecycledBarKeepsThePlayer) {
    auto first = std::make_shared<TestHealth>(100.0f);
    auto second = std::make_shared<TestHealth>(100.0f);
    Spawn(first);
    Spawn(second);
    first->Reduce(10.0f);
    second->Reduce(10.0f);
    // 4.5 rounds up to 5. Both heals stay below the 10 points lost, so neither is cut by the cap.
    first->Increase(4.5f);
    second->Increase(7.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+5", "+7"}));

    bars->DestroyHealthBar(first.get());
    auto third = std::make_shared<TestHealth>(100.0f);
    Spawn(third);
    third->Reduce(10.0f);
    // Clears the first two texts, leaving only the third heal, 1.5 rounded up to 2, in the next
    // reading.
    StepSeconds(1.0f);
    third->Increase(1.5f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"+2"});
}

TEST_F(HealTextTest, ATowersOwnBarShowsAHealEvenAtFullHealth) {
    auto health = std::make_shared<TestHealth>(1000.0f);
    auto& bar = engine::GameObject::Create("Tower").AddComponent<HealthBar>();
    bars->AttachTowerBar(bar);
    bar.Init(health, true, true);
    // What a tower's health raises when healed at full: the amount asked for.
    health->OnIncreaseHealth().Invoke(1000.0f, 12.2f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"+13"});
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
}

TEST_F(HealTextTest, WithDrawingOffAHealShowsNoText) {
    world().Extension<engine::render::RenderSystem>().SetEnabled(false);
    auto health = std::make_shared<TestHealth>(100.0f);
    Spawn(health);
    health->Reduce(30.0f);
    health->Increase(10.0f);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
