/*
 * Plays the end-reward screen in the booted game, from the event that opens it to its request for
 * a restart or its pick-up button. A test sets the profile's dice and the selected currencies
 * first, because the outcome depends on them; PlayScreen then dispatches the event and swipes the
 * key frame by frame, noting states that pass. The results are read from the panel's parts and the
 * fixture's log. One test checks the camera that draws the reward models, and another reads the
 * per-frame report of where they stand.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "game/CameraController/CamBase/ChestCam.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Core/KeySwiper.h"
#include "game/Core/ScreenButtonPresser.h"
#include "game/RoundReward/RewardManager.h"
#include "game/RoundReward/SelectedCurrencyController.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Templates/EndRewardTemplateBuilder.h"
#include "game/UI/EndReward/BattleEndRewardPanel.h"
#include "game/UI/EndReward/ElementRotator.h"
#include "game/UI/EndReward/EndRewardReport.h"
#include "game/UI/EndReward/ExpirienceObject.h"
#include "game/UI/EndReward/KeyLockElement.h"
#include "game/UI/EndReward/RewardAnimator.h"
#include "game/UI/EndReward/RewardCubeAnimator.h"
#include "game/UI/UIHandler.h"
#include "support/GameBootFixture.h"

namespace {

using Velto::Runeclash::UI::BattleEndRewardPanel;
using Velto::Runeclash::UI::UIHandler;
using Velto::Velto_Runeclash::RoundReward::RewardManager;
using Velto::Velto_Runeclash::RoundReward::SelectedCurrencyController;
using Velto::Velto_Runeclash::Skills::ResourceController;
using Velto::Velto_Runeclash::Skills::TypeResource;

// The end-reward screen in the game scene, reached as the shell reaches it (RoundEndRewardReached), its key
// swiped by touch.
class EndRewardSceneTest : public testing_support::GameBootFixture {
protected:
    void TearDown() override {
        // The swiper was made from the world and the key in it, so it goes before the base class
        // takes the world down.
        swiper.reset();
        GameBootFixture::TearDown();
    }

    BattleEndRewardPanel& Panel() { return *SceneService<UIHandler>().GetPanel<BattleEndRewardPanel>(); }

    // Shows the screen and plays it, swiping the key, until it has asked for the restart or shows its
    // pick-up button; false when neither came within the frames.
    bool PlayScreen(int maxFrames = 60 * 30) {
        BattleEndRewardPanel& panel = Panel();
        swiper = std::make_unique<KeySwiper>(world(), panel._keyLockElement.Get());
        Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundEndRewardReached);
        // The condition doubles as the per-frame hook: it first moves the swiper, then notes what
        // the frame shows, then decides whether to stop. The two flags keep a true once seen,
        // because the chest and the waiting key may be gone by the end. One matching frame is
        // enough for either.
        return StepUntil(
            [&] {
                swiper->Update();
                if (panel._rewardAnimator->ChestIndex() >= 0 && panel.ChestSequenceRunning()) {
                    chestSeen = chestSeen || ShownChestModels(panel) == 1;
                }
                if (panel._keyLockElement->Active()) {
                    chestCamWhileKey = chestCamWhileKey || ChestCamPriority() == 1;
                }
                return panel.Restarts() > 0 || PickUpShown(panel);
            },
            maxFrames);
    }

    static int ShownChestModels(BattleEndRewardPanel& panel) {
        int shown = 0;
        for (const auto& pair : panel._rewardAnimator->_partChest) {
            shown += pair.Body->activeInHierarchy() ? 1 : 0;
        }
        return shown;
    }
    static bool PickUpShown(BattleEndRewardPanel& panel) {
        return panel._pickUpButton->gameObject().activeInHierarchy();
    }
    int ChestCamPriority() {
        for (engine::GameObject* root : _app.GameScene()->GetRootGameObjects()) {
            if (auto* cam = root->GetComponentInChildren<ChestCam>(true)) {
                return cam->Priority();
            }
        }
        // Without a chest camera the result is -1, which differs from the priority 1 that
        // PlayScreen looks for, so chestCamWhileKey stays false.
        return -1;
    }
    std::vector<std::string> TokenNames() {
        std::vector<std::string> names;
        for (const auto& token : Panel()._rewardAnimator->AnimatedObjects()) {
            names.push_back(token->gameObject().name());
        }
        return names;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    std::unique_ptr<KeySwiper> swiper;
    bool chestSeen = false;
    bool chestCamWhileKey = false;
};

TEST_F(EndRewardSceneTest, WithoutAnyRewardCurrencyTheChestStillFallsAndTheScreenAsksForTheRestart) {
    Boot(nullptr, 1);
    Profile().AddDice(2);  // every die reached at this level is owned: no die follows the chest
    ASSERT_TRUE(SceneService<RewardManager>().GetRewards().empty());
    TakeLog();

    ASSERT_TRUE(PlayScreen());
    EXPECT_EQ(Panel().Restarts(), 1);
    EXPECT_TRUE(chestSeen) << "one chest model shows while the chest sequence runs";
    EXPECT_TRUE(chestCamWhileKey) << "the chest camera is the main one while the key waits";
    EXPECT_TRUE(TokenNames().empty());
    EXPECT_EQ(Count("RoundRequestRestart"), 1);
    // The restart brings the lobby; nothing asks again afterwards.
    StepSeconds(3.0f);
    EXPECT_EQ(Count("RoundRequestRestart"), 1);
}

TEST_F(EndRewardSceneTest, WhenEveryReachedDieIsOwnedNoDieIsUnlockedAndNoTitleOrPickUpShows) {
    Boot(nullptr, 30);
    const auto balance = ShippedBalance();
    // Gives the profile each die of the shipped balance, so no level can reach one that is still
    // missing.
    for (const auto& entry : balance->DiceIds) {
        Profile().AddDice(entry.Id);
    }
    TakeLog();
    ASSERT_TRUE(PlayScreen());
    EXPECT_EQ(Panel().Restarts(), 1);
    EXPECT_FALSE(Panel()._tittle->gameObject().activeInHierarchy());
    EXPECT_FALSE(PickUpShown(Panel()));
    EXPECT_EQ(Panel()._rewardCubeAnimator->CurrentRotator(), nullptr);
    for (const std::string& entry : log) {
        // With position 0, rfind matches only at the start of the entry, so npos means that it
        // does not begin with DiceUnlocked, whatever text may follow that name.
        EXPECT_EQ(entry.rfind("DiceUnlocked", 0), std::string::npos) << entry;
    }
}

TEST_F(EndRewardSceneTest, GemsThrowNoTokensAndAreGrantedWhileTheDieColourFliesToItsCounter) {
    Boot(nullptr, 3);
    Profile().AddDice(2);
    auto& selected = SceneService<SelectedCurrencyController>();
    selected.ResetValues();
    selected.Add(TypeResource::Rubin);
    selected.Add(TypeResource::Blue);
    auto& resources = Project<ResourceController>();
    // Taken before the rewards are prepared and applied. The sums are checked only after the
    // screen has played, so tokens that added their worth to the balance once more on landing
    // would make the total too large.
    const int gemsBefore = resources.Get(TypeResource::Rubin);
    const int blueBefore = resources.Get(TypeResource::Blue);
    auto& rewards = SceneService<RewardManager>();
    resources.ResetAllLastEddedValue();
    rewards.Prepare(true);
    rewards.PrepareChest(true);
    rewards.Apply();
    const int gems = rewards.GetReward(TypeResource::Rubin);
    const int blue = rewards.GetReward(TypeResource::Blue);
    ASSERT_GT(gems, 0);
    ASSERT_GT(blue, 0);

    // The settings come in the order of selection, gems first. A setting without a counter throws
    // no tokens, which is why the screen below ends with ten blue ones and nothing else.
    const auto settings = Panel().BuildSettings();
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].TypeResource, TypeResource::Rubin);
    EXPECT_EQ(settings[0].ExpView.Get(), nullptr) << "no counter carries gems";
    EXPECT_NE(settings[1].ExpView.Get(), nullptr);

    ASSERT_TRUE(PlayScreen());
    EXPECT_EQ(Panel().Restarts(), 1);
    EXPECT_EQ(TokenNames(), std::vector<std::string>(10, "TokenBlue"));
    EXPECT_EQ(resources.Get(TypeResource::Rubin), gemsBefore + gems);
    EXPECT_EQ(resources.Get(TypeResource::Blue), blueBefore + blue);
}

TEST_F(EndRewardSceneTest, TheFirstReachedDieNotOwnedIsGrantedRisesAndItsPickUpEndsTheScreen) {
    Boot(nullptr, 3);
    Profile().SetCurrentLevel(4);  // as the win that reaches the purple die does
    ASSERT_FALSE(Profile().HasDice(3));
    // Checked for null before its Id is read. The second call has to find the same die: asking
    // does not grant it.
    ASSERT_NE(Panel().FindNewDice(), nullptr);
    EXPECT_EQ(Panel().FindNewDice()->Id, 3);
    TakeLog();
    ASSERT_TRUE(PlayScreen());
    ASSERT_TRUE(PickUpShown(Panel()));
    EXPECT_TRUE(Profile().HasDice(3)) << "granted before its presentation ends";
    EXPECT_EQ(Count("DiceUnlocked"), 1);
    EXPECT_TRUE(Panel()._tittle->gameObject().activeInHierarchy());
    ASSERT_NE(Panel()._rewardCubeAnimator->CurrentRotator(), nullptr);
    EXPECT_EQ(Panel()._rewardCubeAnimator->CurrentRotator()->gameObject().name(), "Die3");
    // With a die to present, the screen waits for the player: no restart is asked for until the
    // pick-up.
    EXPECT_EQ(Panel().Restarts(), 0);

    Step(2);  // up for a frame, as for a player
    ASSERT_TRUE(ScreenButtonPresser::Press(world(), "BattleEndReward", "PickUp"));
    // A second click, sent straight to the button and past the touch handling. Restarts must stay
    // at 1 whether or not the button can still be reached on the screen.
    Panel()._pickUpButton->onClick().Invoke();
    EXPECT_EQ(Panel().Restarts(), 1) << "the pick-up acts once";
    EXPECT_EQ(Panel()._rewardCubeAnimator->CurrentRotator(), nullptr);
}

TEST_F(EndRewardSceneTest, TheModelsCameraRidesOnTheMainCameraAndAloneDrawsTheRewardLayer) {
    Boot(nullptr, 3);
    engine::render::Camera* main = engine::render::Camera::main();
    ASSERT_NE(main, nullptr);
    engine::render::Camera* models = nullptr;
    for (engine::render::Camera* camera : world().Scenes().FindObjectsOfType<engine::render::Camera>(true)) {
        if (camera->gameObject().name() == EndRewardTemplateBuilder::kModelsCameraName) {
            models = camera;
        }
    }
    ASSERT_NE(models, nullptr) << "the end reward has a camera for its chest, tokens and die";
    EXPECT_FALSE(models->enabled()) << "off while the end reward is hidden";
    // As a child of the main camera, with the same position and field of view, it shows the models
    // from the same viewpoint and keeps doing so when the main camera moves.
    EXPECT_EQ(models->transform().parent(), &main->transform());
    EXPECT_EQ(models->transform().position(), main->transform().position());
    EXPECT_FLOAT_EQ(models->fieldOfView(), main->fieldOfView());
    // The layer number becomes one bit of the 32-bit mask. Equality means that the models' camera
    // draws this layer and no other; an AND of 0 means that the main camera does not draw it as
    // well.
    constexpr std::uint32_t bit = 1u << EndRewardTemplateBuilder::kRewardLayer;
    EXPECT_EQ(models->cullingMask(), bit);
    EXPECT_EQ(main->cullingMask() & bit, 0u) << "the main camera leaves the reward layer out";
    EXPECT_TRUE(models->overUiSortingOrder().has_value());
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundEndRewardReached);
    Step();
    EXPECT_TRUE(models->enabled()) << "on while the end reward shows";
}

// Where a script looking at a picture finds the chest, its tokens and the rising die (each frame's report,
// read as the window check reads it): the landed chest inside the window while the key waits, the tokens
// inside it while they fly, the die inside it once it has risen.
TEST_F(EndRewardSceneTest, TheReportBoxesTheChestTokensAndDieInsideTheScreen) {
    Boot(nullptr, 3);
    Profile().SetCurrentLevel(4);  // the win reaches the purple die
    auto& selected = SceneService<SelectedCurrencyController>();
    selected.ResetValues();
    selected.Add(TypeResource::Blue);
    auto& rewards = SceneService<RewardManager>();
    rewards.Prepare(true);
    rewards.PrepareChest(true);
    rewards.Apply();
    BattleEndRewardPanel& panel = Panel();
    swiper = std::make_unique<KeySwiper>(world(), panel._keyLockElement.Get());
    Project<Velto::GlobalGameEventBus>().DispatchEvent(Velto::GameEvent::RoundEndRewardReached);
    using Box = std::array<int, 4>;
    std::vector<std::map<std::string, std::vector<Box>>> frames;
    // A frame's report is stored before the stop condition is read, so the last entry is the frame
    // in which the pick-up button first shows. The die is looked for there.
    ASSERT_TRUE(StepUntil(
        [&] {
            swiper->Update();
            std::ostringstream out;
            Velto::Runeclash::UI::EndRewardReport::Print(out, world());
            std::istringstream lines(out.str());
            auto& frame = frames.emplace_back();
            std::string line;
            while (std::getline(lines, line)) {
                std::istringstream in(line);
                std::string word;
                std::string kind;
                in >> word >> kind;
                // Token lines carry an index before the box. Unread, it would land in box[0] and
                // shift the rest by one: 3 100 200 40 40 would give {3, 100, 200, 40}.
                if (kind == "token") {
                    int index = 0;
                    in >> index;
                }
                // Zeroed, so a line that ends before its width leaves a width of 0, which inside
                // refuses.
                Box box{};
                in >> box[0] >> box[1] >> box[2] >> box[3];
                frame[kind].push_back(box);
            }
            return PickUpShown(panel);
        },
        60 * 30));
    const glm::vec2 screen = engine::render::RenderSystem::kDefaultScreenSize;
    // A box is an origin and a size: on a screen 540 wide, {500, 100, 60, 60} ends at 560 and is
    // out.
    const auto inside = [&](const Box& b) {
        return b[2] > 0 && b[0] >= 0 && b[1] >= 0 && b[0] + b[2] <= screen.x && b[1] + b[3] <= screen.y;
    };
    int keyFrames = 0;
    int tokenFrames = 0;
    for (auto& frame : frames) {
        // operator[] adds an empty list for a kind the frame did not report, so absent and empty
        // read alike; this is why the loop takes the frames by non-const reference.
        if (!frame["key"].empty()) {
            ++keyFrames;
            ASSERT_EQ(frame["chest"].size(), 1u) << "the chest is boxed while the key waits";
            EXPECT_TRUE(inside(frame["chest"][0]));
        }
        if (!frame["token"].empty()) {
            ++tokenFrames;
            EXPECT_TRUE(std::any_of(frame["token"].begin(), frame["token"].end(), inside));
        }
    }
    // Without these counts the loop would pass even if no key or token had been reported at all.
    EXPECT_GT(keyFrames, 0);
    EXPECT_GT(tokenFrames, 0) << "the tokens are boxed while they fly";
    ASSERT_EQ(frames.back()["die"].size(), 1u) << "the risen die is boxed";
    EXPECT_TRUE(inside(frames.back()["die"][0]));
}

}  // namespace
