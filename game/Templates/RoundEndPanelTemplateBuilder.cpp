/*
 * Builds the win and lose screens from one shared function template, BuildScreen, which differs by
 * panel type, name, title and title colour. It creates the hidden root and shade, then a container
 * with the chest bar and the reward cells, then the two buttons, and finally the entry animator
 * and the panel that refers to all of these. BuildChestBar also prepares one timed feedback per
 * chest index, which fills the bar and updates the wave text in steps. The win screen additionally
 * receives a particle template.
 */
#include "game/Templates/RoundEndPanelTemplateBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFillFeedback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticleBurst.h"
#include "engine/ui/UiSprites.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/Element/RewardButtons/RewardButton.h"
#include "game/UI/Element/RewardButtons/RewardButtonView.h"
#include "game/UI/RoundEnd/BattleLosePanel.h"
#include "game/UI/RoundEnd/BattleWinPanel.h"
#include "game/UI/RoundEnd/EndBattleRewadCell.h"
#include "game/UI/RoundEnd/EndBattleRewardsViewer.h"
#include "game/UI/RoundEnd/PointProgressBarChest.h"
#include "game/UI/RoundEnd/ProgressBarChest.h"
#include "game/UI/RoundEnd/RoundEndEntryAnimator.h"
#include "game/UI/RoundEnd/SmoothedTextValue.h"

namespace {

using namespace engine::ui;
using namespace Velto::Runeclash::UI;
using Builder = RoundEndPanelTemplateBuilder;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.68f, 0.3f, 1.0f};
constexpr glm::vec4 kLootColor{0.95f, 0.55f, 0.12f, 1.0f};
constexpr glm::vec4 kCellColor{0.16f, 0.18f, 0.32f, 0.95f};
constexpr glm::vec4 kTrackColor{0.2f, 0.2f, 0.28f, 1.0f};
constexpr glm::vec4 kFillColor{0.35f, 0.85f, 0.4f, 1.0f};
// Cells are placed 340 apart across and 180 down, so this size leaves 30 between neighbours both
// ways. Three columns reach 340 + 155 = 495 from the middle, within the canvas's half width of
// 540.
constexpr glm::vec2 kCellSize{310.0f, 150.0f};
constexpr glm::vec2 kBarSize{760.0f, 44.0f};
// The bar's fill at the end of chest k's feedback.
constexpr std::array<float, 4> kChestFill = {0.25f, 0.5f, 0.75f, 1.0f};

// Pins the rect to its parent's corners with no margin, so the size given when the rect was
// created no longer counts and it follows the parent's size.
void Stretch(RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// Captions: centred, taking no touches.
constexpr auto Label = &UiTemplateParts::Caption;

// Lays the cells out three to a row, left to right and then down. Index 0 goes to {-340, -60};
// index 4 is column 1, row 1 and goes to {0, -240}. The index is not checked, and larger ones
// simply start further rows.
EndBattleRewadCell& BuildCell(engine::Transform& parent, int index) {
    const int column = index % 3;
    const int row = index / 3;
    Image& back = UiFactory::CreatePanel(parent, "Cell" + std::to_string(index), kCellColor, kCellSize);
    back.SetRaycastTarget(false);
    back.rectTransform().SetAnchoredPosition(
        {(static_cast<float>(column) - 1.0f) * 340.0f, -60.0f - static_cast<float>(row) * 180.0f});
    engine::Transform& t = back.transform();
    Image& icon = UiFactory::CreateImage(t, "Icon", UiSprites::kCircle, kWhite, {100.0f, 100.0f});
    icon.SetRaycastTarget(false);
    icon.rectTransform().SetAnchoredPosition({-85.0f, 0.0f});
    Text& count = Label(t, "Count", "x0", 60, kWhite, {180.0f, 100.0f}, {60.0f, 0.0f});
    // The burst lives on a child so that it can be switched on and off alone.
    RectTransform& effectRect = UiFactory::CreateRect(t, "Effect", {100.0f, 100.0f});
    // Centred on the icon, so the particles come from the picture and not from the middle of the
    // cell.
    effectRect.SetAnchoredPosition({-85.0f, 0.0f});
    UiParticleBurst& burst = effectRect.gameObject().AddComponent<UiParticleBurst>();
    // The burst repeats for as long as it is active, so the object is switched off below and has
    // to be switched off again after use.
    burst.loop = true;
    burst.count = 10;
    burst.speed = 220.0f;
    burst.startSize = 22.0f;
    burst.SetColor(kGold);
    burst.SetRaycastTarget(false);
    effectRect.gameObject().SetActive(false);

    // Both components sit on the cell's background object. SmoothedTextValue is given the icon's
    // transform, while the Text goes to the cell component.
    auto& smoothed = t.gameObject().AddComponent<SmoothedTextValue>();
    smoothed._icon = &icon.transform();
    auto& cell = t.gameObject().AddComponent<EndBattleRewadCell>();
    cell._smoothedTextValue = &smoothed;
    cell._icon = &icon;
    cell._text = &count;
    cell._effectSkill = &burst;
    return cell;
}

// Returns the component on the bar, not on the chest picture; the chest is a sibling of the bar
// that the component refers to. The chest starts with the first sprite.
ProgressBarChest& BuildChestBar(engine::Transform& parent) {
    Image& chest = UiFactory::CreateImage(parent, Builder::kChestName, Builder::kChestSprites[0], kGold,
                                          {240.0f, 240.0f});
    chest.SetRaycastTarget(false);
    chest.SetPreserveAspect(true);
    chest.rectTransform().SetAnchoredPosition({0.0f, 420.0f});

    RectTransform& bar = UiFactory::CreateRect(parent, "ChestBar", kBarSize);
    bar.SetAnchoredPosition({0.0f, 240.0f});
    engine::Transform& t = bar.transform();
    Image& track = UiFactory::CreateImage(t, "Track", UiSprites::kBar, kTrackColor, kBarSize);
    track.SetType(ImageType::Sliced);
    track.SetRaycastTarget(false);
    Stretch(track.rectTransform());
    Image& front = UiFactory::CreateImage(t, "FrontLine", UiSprites::kSquare, kFillColor, kBarSize);
    // A Filled image shows part of itself according to the fill amount, here along its width and
    // starting from empty. The feedbacks below animate that amount, so the rect stays stretched
    // over the track.
    front.SetType(ImageType::Filled);
    front.SetFillMethod(FillMethod::Horizontal);
    front.SetFillOrigin(0);
    front.SetFillAmount(0.0f);
    front.SetRaycastTarget(false);
    Stretch(front.rectTransform());
    auto& points = t.gameObject().AddComponent<PointProgressBarChest>();
    for (int i = 1; i <= 3; ++i) {
        Image& mark =
            UiFactory::CreateImage(t, "Mark" + std::to_string(i), UiSprites::kCircle, kWhite, {30.0f, 30.0f});
        mark.SetRaycastTarget(false);
        // Marks stand at a quarter, a half and three quarters of the width: x = -190, 0 and 190
        // for a 760 wide bar. These are the points where the fills 0.25, 0.5 and 0.75 of
        // kChestFill end, so the two must be changed together.
        mark.rectTransform().SetAnchoredPosition({(static_cast<float>(i) / 4.0f - 0.5f) * kBarSize.x, 0.0f});
        points._canvasGroups.emplace_back(&mark.gameObject().AddComponent<CanvasGroup>());
    }
    Text& text =
        Label(t, "WaveText", ProgressBarChest::WavesText(0, 0), 44, kWhite, {600.0f, 70.0f}, {0.0f, -70.0f});

    auto& progress = t.gameObject().AddComponent<ProgressBarChest>();
    progress._frontLine = &front;
    progress._text = &text;
    progress._chest = &chest;
    // The feedbacks below hold this Ref instead of a plain reference; a tick that comes after the
    // bar is gone finds null and does nothing.
    const engine::Ref<ProgressBarChest> self(&progress);
    // The sprite and the player for chest k are both appended in pass k, so both lists share the
    // chest's index. kChestCount must not exceed four, the length of kChestSprites and kChestFill,
    // because operator[] does not check its bounds.
    for (int k = 0; k < ProgressBarChest::kChestCount; ++k) {
        progress._chestSprites.emplace_back(Builder::kChestSprites[static_cast<std::size_t>(k)]);
        // Each chest's player has an object of its own, so one chest's feedback can be played
        // without the others.
        RectTransform& holder = UiFactory::CreateRect(t, "ChestFeedback" + std::to_string(k), {10.0f, 10.0f});
        auto& player = holder.gameObject().AddComponent<FeedbackPlayer>();
        // The player takes ownership of the feedback; the returned reference is used to set it up.
        auto& fill = player.Add(std::make_unique<ImageFillFeedback>(&front));
        fill.RemapZero = 0.0f;
        fill.RemapOne = kChestFill[static_cast<std::size_t>(k)];
        // The time grows with the target: chest 0 fills to 0.25 in 0.25 s and chest 2 to 0.75 in
        // 0.75 s, so the bar moves at the same average speed whichever chest is reached.
        fill.duration = Builder::kWaveStep * static_cast<float>(k + 1);
        // Chest k reaches the waves played in k + 1 steps.
        for (int step = 0; step <= k; ++step) {
            auto& count = player.Add(std::make_unique<EventFeedback>([self] {
                if (ProgressBarChest* bar = self.Get()) {
                    bar->UpdateWaveText();
                }
            }));
            // For chest 2 the updates come at 0.25, 0.5 and 0.75 s, the last one just as the fill
            // ends. Delays count from the start of the feedback, not from the previous step.
            count.delay = Builder::kWaveStep * static_cast<float>(step + 1);
        }
        progress._feedbackPlayer.emplace_back(&player);
    }
    // Comes after the loop because both tables are complete only then.
    progress.CheckTables();
    return progress;
}

// Panel can be any component type with the fields assigned at the end; the two panels share this
// code through equal field names. The root is returned hidden.
template <class Panel>
Panel& BuildScreen(engine::Transform& parent, const std::string& name, const std::string& title,
                   const glm::vec4& titleColor) {
    RectTransform& rect = UiFactory::CreateStretched(parent, name);
    engine::GameObject& root = rect.gameObject();
    root.SetActive(false);
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    Image& shade = UiFactory::CreateImage(rect.transform(), "Shade", UiSprites::kSquare,
                                          {0.03f, 0.02f, 0.08f, 0.82f}, {100.0f, 100.0f});
    Stretch(shade.rectTransform());  // takes the touches meant for the battle behind
    Label(rect.transform(), "Title", title, 96, titleColor, {1000.0f, 150.0f}, {0.0f, 680.0f});

    // The chest, the bar and the cells live under this container, while the shade, the title and
    // the buttons stay outside it. The animator can thus treat the whole group as one target.
    RectTransform& container = UiFactory::CreateStretched(rect.transform(), "Objects");
    ProgressBarChest& bar = BuildChestBar(container.transform());
    auto& viewer = container.gameObject().AddComponent<EndBattleRewardsViewer>();
    for (int i = 0; i < Builder::kCellCount; ++i) {
        // Cells are added in index order, so a position in _cells matches the name and the place
        // on screen.
        viewer._cells.emplace_back(&BuildCell(container.transform(), i));
    }

    Button& loot = UiFactory::CreateButton(rect.transform(), Builder::kDoubledLootName, "x2 Loot",
                                           {600.0f, 170.0f}, kLootColor);
    // The lower cells end at y = -315 and this button starts at -435. It ends at -605, and the
    // continue button starts at -665.
    RectTransform::Of(loot.gameObject()).SetAnchoredPosition({0.0f, -520.0f});
    RectTransform& ready = UiFactory::CreateStretched(loot.transform(), "Ready");
    auto& view = ready.gameObject().AddComponent<RewardButtonView>();
    auto& reward = loot.gameObject().AddComponent<RewardButton>();
    reward._button = &loot;
    reward._readyView = &view;

    Button& next = UiFactory::CreateButton(rect.transform(), Builder::kContinueName, "Continue",
                                           {460.0f, 150.0f}, kGreen);
    RectTransform::Of(next.gameObject()).SetAnchoredPosition({0.0f, -740.0f});

    auto& animator = root.AddComponent<RoundEndEntryAnimator>();
    // The targets are listed from top to bottom: the chest and rewards, the loot button, then the
    // continue button.
    animator._targets = {&container.transform(), &loot.transform(), &next.transform()};
    // Disabled at build time, so the entry animation has to be switched on through the panel's
    // _winAnimator, which the lose screen fills as well.
    animator.SetEnabled(false);

    auto& panel = root.AddComponent<Panel>();
    panel._winAnimator = &animator;
    panel._progressBarChest = &bar;
    panel._rewardsView = &viewer;
    panel._rewardButton = &reward;
    panel._notRewardButton = &next;
    panel._objectContainer = &container.transform();
    panel._canvasGroup = &group;
    return panel;
}

}  // namespace

BattleWinPanel& RoundEndPanelTemplateBuilder::BuildWin(engine::Transform& parent) {
    auto& panel = BuildScreen<BattleWinPanel>(parent, kWinName, "Victory", kGold);
    // Set here and not in BuildScreen, which assigns just the fields both panels have.
    panel._vfxTemplate = WinEffect();
    return panel;
}

BattleLosePanel& RoundEndPanelTemplateBuilder::BuildLose(engine::Transform& parent) {
    return BuildScreen<BattleLosePanel>(parent, kLoseName, "Defeat", {0.9f, 0.35f, 0.3f, 1.0f});
}

engine::Template RoundEndPanelTemplateBuilder::WinEffect() {
    // The template captures nothing and stands by itself in the world, outside the UI tree.
    return engine::Template("WinEffect", [](engine::GameObject& root) {
        auto& particles = root.AddComponent<engine::render::ParticleSystem>();
        // The system does not start by itself, so whoever creates the effect has to play it. It
        // then emits 40 particles in the same gold as the title.
        particles.playOnAwake = false;
        particles.burstCount = 40;
        particles.startLifetime = 1.2f;
        particles.startSpeed = 4.0f;
        particles.startSize = 0.25f;
        particles.startColor = engine::render::Color{1.0f, 0.86f, 0.3f, 1.0f};
        particles.gravity = -2.0f;
    });
}
