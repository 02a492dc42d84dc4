/*
 * Tests the parts of the end-reward screen without booting the game: the chest that throws
 * currency tokens, the counters they fly to, the die reveal and the key lock. EndRewardTest wires
 * them by hand to real resources kept in memory and collects errors thrown in engine callbacks.
 * Init hands a chest its currencies, Open starts it, and stepped time carries the tokens to their
 * views. KeyLockTest sends queued touches to the key through PlayerInput. The last two tests build
 * the screen from its template to check touch handling and layout.
 */
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/CallbackError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/UnobservedErrors.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchPhase.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/RoundRewardConfig.h"
#include "game/Core/InputSystem/PlayerInput.h"
#include "game/Pool/PoolManager.h"
#include "game/Saves/Data/CurrencySaveData.h"
#include "game/Skills/Currency/IResourceSaver.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"
#include "game/Templates/EndRewardTemplateBuilder.h"
#include "game/UI/EndReward/BattleEndRewardPanel.h"
#include "game/UI/EndReward/CurrencyView.h"
#include "game/UI/EndReward/ElementRotator.h"
#include "game/UI/EndReward/ExpirienceObject.h"
#include "game/UI/EndReward/KeyLockElement.h"
#include "game/UI/EndReward/RewardAnimator.h"
#include "game/UI/EndReward/RewardCubeAnimator.h"
#include "game/Utils/GlobalGameEventBus.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velto::Runeclash::UI;
using Velto::Velto_Runeclash::RoundReward::RoundRewardConfig;
using Velto::Velto_Runeclash::Skills::ResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// Keeps the saved currencies in a field in place of storage: Load returns what Save last stored,
// or the default data before the first save.
class MemorySaver : public Velto::Velto_Runeclash::Skills::IResourceSaver {
public:
    Velto::Runeclash::Saves::Data::CurrencySaveData Load() override { return data; }
    void Save(const Velto::Runeclash::Saves::Data::CurrencySaveData& saved) override { data = saved; }
    Velto::Runeclash::Saves::Data::CurrencySaveData data =
        Velto::Runeclash::Saves::Data::CurrencySaveData::Default();
};

// A counter that notes what arrives.
class RecordingView final : public CurrencyViewBase {
public:
    engine::Transform* IconTransform() const override {
        return &const_cast<RecordingView*>(this)->transform();
    }
    void OnExpObjectReached(int count) override { arrivals.push_back(count); }
    std::vector<int> arrivals;
};

// Finds a token template by name. An unknown name throws at once, so a renamed template stops the
// test instead of giving the chest an empty one.
engine::TemplateRef<ExpirienceObject> Token(const std::string& name) {
    for (const auto& t : EndRewardTemplateBuilder::TokenTemplates()) {
        if (t.name() == name) {
            return t;
        }
    }
    throw std::logic_error("no token " + name);
}

// Holds what a chest and its counters need. An error thrown while an object wakes does not reach
// the test directly; it comes to the handler installed in SetUp and its message is kept in errors,
// so tests that expect a refusal look there.
class EndRewardTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // The pool is reached by static calls and can outlive a fixture, so it is emptied before
        // and after each test; otherwise objects of an earlier world could be handed out again.
        PoolManager::ClearPool();
        previous = engine::SetUnobservedErrorHandler([this](std::exception_ptr error) {
            try {
                // Rethrowing is the way to look inside an exception_ptr. The engine's wrapper is
                // caught first and opened once more, so that errors holds the message of the
                // original cause and not that of the wrapper.
                std::rethrow_exception(error);
            } catch (const engine::CallbackError& wrapped) {
                try {
                    std::rethrow_exception(wrapped.cause());
                } catch (const std::exception& cause) {
                    errors.push_back(cause.what());
                }
            } catch (const std::exception& other) {
                errors.push_back(other.what());
            }
        });
        config.SetExpObjectsCount(10);
    }
    void TearDown() override {
        // The world goes first, with the handler still in place, so errors reported during its end
        // are still collected. The handler captures this fixture, so it has to be replaced before
        // the fixture is destroyed.
        WorldFixture::TearDown();
        PoolManager::ClearPool();
        engine::SetUnobservedErrorHandler(std::move(previous));
    }

    // A chest of `models` models on its own spot, woken with them.
    RewardAnimator& MakeChest(int models = RewardAnimator::kChestModels) {
        engine::GameObject& root = engine::GameObject::Create("Chest");
        // Kept inactive while it is put together: the chest checks its models when it wakes, so
        // SetActive(true) has to come after the parts and Construct.
        root.SetActive(false);
        engine::GameObject& model = root.CreateChild("Model");
        model.transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
        engine::GameObject& cap = model.CreateChild("Cap");
        auto& chest = root.AddComponent<RewardAnimator>();
        for (int i = 0; i < models; ++i) {
            // A part is a pair: its body hangs on the model and its cap on the cap object, so
            // moving either of these carries the variants with it.
            chest._partChest.push_back({&model.CreateChild("Body" + std::to_string(i)),
                                        &cap.CreateChild("Cap" + std::to_string(i))});
        }
        chest._chestModel = &model.transform();
        chest._chestCap = &cap.transform();
        chest.Construct(nullptr, &config, &resources);
        root.SetActive(true);
        return chest;
    }
    RecordingView& MakeView(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<RecordingView>();
    }
    CurrencyView& MakeCounter(TypeResource type) {
        engine::GameObject& object = engine::GameObject::Create("Counter");
        auto& view = object.AddComponent<CurrencyView>();
        view._typeResource = type;
        view._presentIcon = &object.CreateChild("Icon").transform();
        view.Construct(reinterpret_cast<SoundManager*>(&sounds), &soundsConfig, &resources, &bus);
        return view;
    }
    std::vector<std::string> TokenNames(const RewardAnimator& chest) {
        std::vector<std::string> names;
        for (const auto& token : chest.AnimatedObjects()) {
            names.push_back(token->gameObject().name());
        }
        return names;
    }

    // Declared in this order because each points to the one before: helper to saver, resources to
    // helper. Members are destroyed in reverse, so none is left pointing at something already
    // gone.
    MemorySaver saver;
    Velto::Velto_Runeclash::Skills::ResourceSaveHelper helper{&saver};
    ResourceController resources{&helper};
    RoundRewardConfig config;
    Velto::Runeclash::Data::SoundsConfig soundsConfig;
    Velto::GlobalGameEventBus bus;
    int sounds = 0;  // stands for the sound manager, which the counter only checks for
    std::vector<std::string> errors;
    engine::UnobservedErrorHandler previous;
};

TEST_F(EndRewardTest, TenTokensACurrencyLeaveTheChestFiftyMillisecondsApartCurrencyByCurrency) {
    resources.Add(TypeResource::Blue, 40);
    resources.Add(TypeResource::Green, 30);
    RecordingView& blue = MakeView("Blue");
    RecordingView& green = MakeView("Green");
    RewardAnimator& chest = MakeChest();
    chest.Init(3, nullptr,
               {{Token("TokenBlue"), &blue, 40, TypeResource::Blue},
                {Token("TokenGreen"), &green, 30, TypeResource::Green}});
    chest.Open();
    // Twenty tokens 0.05 s apart need 0.95 s from first to last, which leaves the rest of the 1.5
    // s for the chest to open.
    StepSeconds(1.5f);

    std::vector<std::string> expected(10, "TokenBlue");
    expected.insert(expected.end(), 10, "TokenGreen");
    EXPECT_EQ(TokenNames(chest), expected);
    const auto& times = chest.SpawnTimes();
    ASSERT_EQ(times.size(), 20u);
    // The index runs across the change from blue to green at 10, so there must be no extra pause
    // between currencies.
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_NEAR(times[i] - times[i - 1], 0.05f, 1e-4f) << i;
    }
    EXPECT_NEAR(chest.AnimatedObjects().front()->Reward(), 4.0f + 1.0f, 1e-6f)
        << "40 over 10 tokens, plus one";

    StepSeconds(8.0f);
    EXPECT_EQ(blue.arrivals, std::vector<int>(10, 5));
    EXPECT_EQ(green.arrivals, std::vector<int>(10, 4));
    EXPECT_FALSE(chest.IsAnimationRunning());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EndRewardTest, TokensCarryingNineAndAHalfAddTenEachAndTheCounterStopsAtTheRealAmount) {
    resources.Add(TypeResource::Blue, 200);
    // Clears the record of changes, so that only the 95 counts as one. StepBack takes off the last
    // two changes; with the 200 still recorded it could show 295 - 95 - 200 = 0.
    resources.ResetAllLastEddedValue();
    resources.Add(TypeResource::Blue, 95);
    CurrencyView& counter = MakeCounter(TypeResource::Blue);
    counter.StepBack();
    ASSERT_EQ(counter.ShownAmount(), 200);

    RewardAnimator& chest = MakeChest();
    chest.Init(3, nullptr, {{Token("TokenBlue"), &counter, 95, TypeResource::Blue}});
    chest.Open();
    StepSeconds(1.0f);
    ASSERT_EQ(chest.AnimatedObjects().size(), 10u);
    // 95 / 10 is 9.5, plus one is 10.5, of which a whole 10 is added on arrival. The extra one
    // makes up for the cut fraction: without it ten tokens would bring 10 × 9 = 90 and the counter
    // would stop short of the 95.
    for (const auto& token : chest.AnimatedObjects()) {
        EXPECT_FLOAT_EQ(token->Reward(), 10.5f);
    }
    StepSeconds(8.0f);
    EXPECT_EQ(counter.ShownAmount(), 295);
    EXPECT_FALSE(chest.IsAnimationRunning());

    // Arrival by arrival: 10 each (10.5 truncated), never past the real amount.
    counter.StepBack();
    std::vector<std::int64_t> shown;
    for (int i = 0; i < 10; ++i) {
        counter.OnExpObjectReached(10);
        shown.push_back(counter.ShownAmount());
    }
    // Nine arrivals lead from 200 to 290; the tenth would make 300 and is held at 295.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{210, 220, 230, 240, 250, 260, 270, 280, 290, 295}));
}

TEST_F(EndRewardTest, TheChestStaysAfterItsLastTokenOnlyWhenADieIsToRiseOutOfIt) {
    struct Case {
        bool newDie;
        bool chestStays;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.newDie);
        resources.Add(TypeResource::Blue, 20);
        RecordingView& view = MakeView("Blue");
        RewardAnimator& chest = MakeChest();
        auto die = std::make_shared<Velto::Runeclash::Data::DiceConfig>();
        die->Id = 2;
        chest.Init(3, c.newDie ? die : nullptr, {{Token("TokenBlue"), &view, 20, TypeResource::Blue}});
        chest.Open();
        StepSeconds(8.0f);
        EXPECT_EQ(view.arrivals.size(), 10u);
        EXPECT_FALSE(chest.IsAnimationRunning()) << "the screen goes on either way";
        // The model's scale tells the two endings apart: it stays at 1 for the die to rise from,
        // and shrinks to 0 when no die is to follow.
        const float scale = chest._chestModel->localScale().x;
        if (c.chestStays) {
            EXPECT_FLOAT_EQ(scale, 1.0f);
        } else {
            EXPECT_NEAR(scale, 0.0f, 1e-4f);
        }
    }
}

TEST_F(EndRewardTest, StepBackShowsTheAmountLessTheLastTwoChanges) {
    resources.Add(TypeResource::Green, 500);
    resources.ResetAllLastEddedValue();
    resources.Add(TypeResource::Green, 40);
    resources.Add(TypeResource::Green, 40);
    CurrencyView& counter = MakeCounter(TypeResource::Green);
    EXPECT_EQ(counter.ShownAmount(), 580);
    // Takes 40 and 40 off 580; with just the latest change taken off it would show 540.
    counter.StepBack();
    EXPECT_EQ(counter.ShownAmount(), 500);
}

TEST_F(EndRewardTest, ACurrencyWithoutACounterThrowsNoTokens) {
    resources.Add(TypeResource::Rubin, 30);
    resources.Add(TypeResource::Blue, 30);
    RecordingView& blue = MakeView("Blue");
    RewardAnimator& chest = MakeChest();
    // Gems come first and have no view, so this also shows that a skipped currency does not hold
    // up the one after it.
    chest.Init(0, nullptr,
               {{Token("TokenRubin"), nullptr, 30, TypeResource::Rubin},
                {Token("TokenBlue"), &blue, 30, TypeResource::Blue}});
    chest.Open();
    StepSeconds(8.0f);
    EXPECT_EQ(TokenNames(chest), std::vector<std::string>(10, "TokenBlue"));
    EXPECT_FALSE(chest.IsAnimationRunning());
}

TEST_F(EndRewardTest, TheChestShowsTheModelOfItsIndexAndNoneForAnIndexOutsideTheFour) {
    RewardAnimator& chest = MakeChest();
    for (const int index : {0, 2, 3, 4, -1}) {
        SCOPED_TRACE(index);
        // The same chest is set up again for each index, so Init also has to hide the model shown
        // before: 4 follows 3 and must leave none. 4 and -1 equal no i, so for them the comparison
        // expects false throughout.
        chest.Init(index, nullptr, {});
        for (int i = 0; i < RewardAnimator::kChestModels; ++i) {
            EXPECT_EQ(chest._partChest[static_cast<std::size_t>(i)].Body->activeSelf(), i == index);
            EXPECT_EQ(chest._partChest[static_cast<std::size_t>(i)].Cap->activeSelf(), i == index);
        }
    }
}

TEST_F(EndRewardTest, AChestWithoutItsFourModelsIsRefusedWhenItWakes) {
    MakeChest(3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("4 chest models"), std::string::npos) << errors.front();
}

TEST_F(EndRewardTest, TheDieRevealIsRefusedWithoutARotatorForEachDieAndADieOutsideThemIsNotShown) {
    Velto::Runeclash::Data::GameBalance balance;
    balance.DiceIds.resize(2);
    balance.DiceIds[0].Id = 1;
    balance.DiceIds[1].Id = 2;
    engine::GameObject& root = engine::GameObject::Create("Cube");
    root.SetActive(false);
    auto& cube = root.AddComponent<RewardCubeAnimator>();
    // One rotator for two dice: die 1 has its own and die 2 has none, so the message has to name
    // die 2.
    cube._elementRotators.emplace_back(&root.CreateChild("Die1").AddComponent<ElementRotator>());
    cube.Construct(&balance);
    root.SetActive(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("die 2"), std::string::npos) << errors.front();

    bool called = false;
    auto die = std::make_shared<Velto::Runeclash::Data::DiceConfig>();
    die->Id = 2;
    cube.ShowRewardCube(die, nullptr, nullptr, nullptr, nullptr, [&] { called = true; });
    // Checked without a step: for a die with no rotator the callback comes within the call, so
    // whoever waits for it can go on.
    EXPECT_TRUE(called);
    EXPECT_FALSE(cube.IsAnimationRunning());
    EXPECT_EQ(cube.CurrentRotator(), nullptr);
}

// Drives the key with queued touches, as a finger would. PlayerInput is a member and would outlive
// the world, so it is disposed by hand before the world is taken down.
class KeyLockTest : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        input.Dispose();
        WorldFixture::TearDown();
    }
    engine::input::InputSystem& system() { return engine::input::InputSystem::Current(); }
    PlayerInput input;
};

TEST_F(KeyLockTest, ASwipeReleasedAtSixtyPercentSlidesBackLosingAboutSixtyThreePercentASecond) {
    input.Enable();
    auto& key = engine::GameObject::Create("Key").AddComponent<KeyLockElement>();
    key.Construct(&input);
    Step();
    const glm::vec2 screen = engine::render::RenderSystem::kDefaultScreenSize;
    ASSERT_FLOAT_EQ(key.Ratio(), KeyLockElement::RatioFor(screen.x, screen.y));
    EXPECT_FLOAT_EQ(KeyLockElement::RatioFor(540.0f, 960.0f), 3.75f);
    key.Show();
    StepSeconds(0.6f);
    ASSERT_TRUE(key.Active());

    // Turns the interpolator back into pixels: a swipe of d pixels gives d / width × ratio. On a
    // screen 540 wide with ratio 3.75, 0.6 needs 0.6 / 3.75 × 540 = 86.4 pixels, and the whole way
    // 144.
    const float travel = 0.6f / key.Ratio() * screen.x;
    system().QueueTouch(1, engine::input::TouchPhase::Began, {100.0f, 200.0f});
    Step();
    system().QueueTouch(1, engine::input::TouchPhase::Moved, {100.0f + travel, 200.0f});
    Step();
    ASSERT_NEAR(key.Interpolator(), 0.6f, 1e-4f);
    system().QueueTouch(1, engine::input::TouchPhase::Ended, {100.0f + travel, 200.0f});
    Step();
    EXPECT_NEAR(key.Interpolator(), 0.6f * (1.0f - kDt), 1e-4f) << "the release frame already slides back";
    // Taken after the first loss, so exactly sixty more factors of 1 - kDt follow. With a step of
    // 1/60 s, 59/60 to the 60th power is about 0.365, a loss of about 0.635, within the 0.01
    // allowed around 0.63.
    const float released = key.Interpolator();
    Step(60);
    const float lost = 1.0f - key.Interpolator() / released;
    EXPECT_NEAR(lost, 1.0f - std::pow(1.0f - kDt, 60.0f), 1e-3f);
    EXPECT_NEAR(lost, 0.63f, 0.01f);
    EXPECT_TRUE(key.Active()) << "short of the lock the key keeps taking swipes";
}

TEST_F(KeyLockTest, ASwipeThatReachesTheLockStopsTheKeyTakingSwipes) {
    input.Enable();
    auto& key = engine::GameObject::Create("Key").AddComponent<KeyLockElement>();
    key.Construct(&input);
    Step();
    key.Show();
    StepSeconds(0.6f);
    system().QueueTouch(1, engine::input::TouchPhase::Began, {10.0f, 200.0f});
    Step();
    // A swipe of 490 pixels, well past the lock: on a screen 540 wide it would give 490 / 540 ×
    // 3.75, about 3.4, so an interpolator of 1 shows that it is held there.
    system().QueueTouch(1, engine::input::TouchPhase::Moved, {500.0f, 200.0f});
    Step();
    EXPECT_FLOAT_EQ(key.Interpolator(), 1.0f);
    Step();
    EXPECT_TRUE(key.Active()) << "the frame that finds it at the lock still counts";
    // No Ended touch is queued: it is reaching the lock, not lifting the finger, that switches the
    // key off.
    Step();
    EXPECT_FALSE(key.Active());
}

// The end-reward screen as built: only its pick-up button takes touches, so a swipe can start anywhere on
// the key's track.
TEST_F(EndRewardTest, NothingOnTheEndRewardScreenTakesTouchesOverTheKeysTrack) {
    engine::ui::Canvas& canvas = engine::ui::UiFactory::CreateCanvas("Canvas", {1080.0f, 1920.0f}, 0);
    BattleEndRewardPanel& panel = EndRewardTemplateBuilder::BuildEndReward(canvas.transform());
    panel.gameObject().SetActive(true);
    // The element starts at scale 0, which would draw the whole track together into one point; at
    // full scale the sample points spread out as they do for a player.
    panel._keyLockElement->transform().SetLocalScale(glm::vec3(1.0f));
    Step();
    engine::ui::Canvas::ForceUpdateCanvases();
    auto& track = engine::ui::RectTransform::Of(
        panel._keyLockElement->transform().Find(EndRewardTemplateBuilder::kTrackName)->gameObject());
    const engine::render::Rect local = track.rect();
    auto& events = world().Extension<engine::ui::EventSystem>();
    for (const float t : {0.05f, 0.25f, 0.5f, 0.75f, 0.95f}) {
        SCOPED_TRACE(t);
        const glm::vec2 point = track.LocalToScreenPoint({local.x + local.width * t, local.center().y});
        EXPECT_EQ(events.RaycastTop(point), nullptr);
    }
}

// The key grows in with its element from scale 0, where every world position is the element's centre: it
// must grow in at the track's left end, not in the middle of the track.
TEST_F(EndRewardTest, TheKeyGrowsInAtTheTracksLeftEnd) {
    engine::ui::Canvas& canvas = engine::ui::UiFactory::CreateCanvas("Canvas", {1080.0f, 1920.0f}, 0);
    BattleEndRewardPanel& panel = EndRewardTemplateBuilder::BuildEndReward(canvas.transform());
    panel.gameObject().SetActive(true);
    KeyLockElement& key = *panel._keyLockElement;
    Step(2);
    key.Show();
    int growing = 0;
    for (int frame = 0; frame < 60 && !key.Active(); ++frame) {
        Step();
        const float scale = key.transform().localScale().x;
        if (scale <= 0.0f) {
            continue;
        }
        ++growing;
        SCOPED_TRACE(scale);
        EXPECT_NEAR(key._key->position().x, key._leftAnchor->position().x, 1e-3f);
        // The world check alone is weak while the scale is small: at 0.01, a key half a track away
        // is off by only a hundredth of that distance. Local positions do not shrink with the
        // element, so they show such an error from the first counted frame.
        EXPECT_NEAR(key._key->localPosition().x, key._leftAnchor->localPosition().x, 1e-3f);
    }
    EXPECT_TRUE(key.Active());
    // Guards against a loop that compared nothing: if the key became active at once or did not
    // grow, the checks above would not have run.
    EXPECT_GT(growing, 10);
}

}  // namespace
