/*
 * Builds the upgrade screen as one inactive template: a panel with three hidden pages for the die
 * list, one die's details and one unit's details. Each page builder adds its panel component,
 * stores it in the host, then creates the controls and hands their pointers to the component's
 * fields. Small helpers make the repeated pieces, such as tiles, stat rows, unit buttons and die
 * faces. The lists are filled in index order, so the order of the loops is the order the panels
 * see. The unit page also carries a rig of 3D models with its own camera.
 */
#include "game/Templates/UpgradePanelTemplateBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/Element/RawCubeImage.h"
#include "game/UI/Element/RewardButtons/CubeRewardUpgradeButton.h"
#include "game/UI/Element/RewardButtons/RewardButtonView.h"
#include "game/UI/Upgrade/CubeStatsPanel.h"
#include "game/UI/Upgrade/CubeView.h"
#include "game/UI/Upgrade/RawUnit.h"
#include "game/UI/Upgrade/RawUnitView.h"
#include "game/UI/Upgrade/UnitStatViewer.h"
#include "game/UI/Upgrade/UnitStatsPanel.h"
#include "game/UI/Upgrade/UpgradeMainPanel.h"
#include "game/UI/Upgrade/UpgradePanel.h"
#include "game/UI/Upgrade/UpgradeViewer.h"
#include "game/UI/Upgrade/WeaponButton.h"

namespace {

using namespace engine::ui;
using namespace Velto::Runeclash::UI;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kPage{0.07f, 0.08f, 0.16f, 1.0f};
constexpr glm::vec4 kCard{0.16f, 0.18f, 0.3f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.68f, 0.3f, 1.0f};
constexpr glm::vec4 kGrey{0.45f, 0.45f, 0.48f, 1.0f};
constexpr glm::vec4 kOrange{0.95f, 0.55f, 0.12f, 1.0f};
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};
// The steps are the tile size plus a gap: 420 leaves 40 between rows and 330 leaves 30 between
// columns, so three columns span 960 of the 1040 wide list. The unit buttons on the die page use
// kColumnStep too and move with it.
constexpr float kTileWidth = 300.0f;
constexpr float kTileHeight = 380.0f;
constexpr float kRowStep = 420.0f;
constexpr float kColumnStep = 330.0f;

// Replaces whatever size the rectangle was created with, so the size passed to CreateImage
// beforehand does not matter for stretched pictures.
void Stretch(RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// Captions: centred, taking no touches.
constexpr auto Label = &UiTemplateParts::Caption;

Image& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite,
               const glm::vec4& color, glm::vec2 size, glm::vec2 position) {
    Image& image = UiFactory::CreateImage(parent, name, sprite, color, size);
    // Lets touches through to the button the picture lies on. A picture that has to take touches
    // must turn this on again, as the list frame in BuildMain does.
    image.SetRaycastTarget(false);
    image.rectTransform().SetAnchoredPosition(position);
    return image;
}

RectTransform& Group(engine::Transform& parent, const std::string& name, glm::vec2 size, glm::vec2 position) {
    RectTransform& rect = UiFactory::CreateRect(parent, name, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The button is created white and gets its look from the state colours. The pressed colour scales
// all four channels, alpha included: kCard (0.16, 0.18, 0.3, 1) becomes (0.128, 0.144, 0.24, 0.8).
Button& NamedButton(engine::Transform& parent, const std::string& name, const std::string& label,
                    glm::vec2 size, glm::vec2 position, const glm::vec4& color) {
    Button& button = UiFactory::CreateButton(parent, name, label, size, kWhite);
    button.SetNormalColor(color);
    button.SetPressedColor(color * 0.8f);
    button.SetDisabledColor(kGrey);
    RectTransform::Of(button.gameObject()).SetAnchoredPosition(position);
    return button;
}

// Precondition: the button has a child named "Text" with a Text component. Neither lookup is
// checked, so renaming that child breaks the callers.
Text& ButtonLabel(Button& button) {
    return *button.transform().Find("Text")->gameObject().GetComponent<Text>();
}

// The page is switched off before its panel component is added, so the component's fields can be
// filled in before it wakes.
RectTransform& Page(engine::Transform& parent, const std::string& name) {
    RectTransform& rect = UiFactory::CreateStretched(parent, name);
    rect.gameObject().SetActive(false);
    return rect;
}

// A tile of the list; locked tiles show their locked part only.
CubeView& Tile(engine::Transform& parent, const std::string& name, glm::vec2 position, bool locked) {
    // Both the unlocked and the locked part are built for every tile and linked to the view;
    // `locked` only decides which one is active at first.
    RectTransform& root = Group(parent, name, {kTileWidth, kTileHeight}, position);
    auto& view = root.gameObject().AddComponent<CubeView>();
    engine::Transform& t = root.transform();

    RectTransform& unlocked = UiFactory::CreateStretched(t, "Unlocked");
    view._unlockTransform = &unlocked;
    Button& back =
        NamedButton(unlocked.transform(), name, "", {kTileWidth, kTileHeight}, {0.0f, 0.0f}, kCard);
    // Overrides the grey from NamedButton, so a tile whose button is disabled keeps its card
    // colour.
    back.SetDisabledColor(kCard);
    view._back = &back;
    view._backImage =
        &Picture(back.transform(), "Die", UiSprites::kRoundedPanel, kWhite, {200.0f, 200.0f}, {0.0f, 50.0f});
    view._levelText = &Label(back.transform(), "Level", "1", 44, kGold, {120.0f, 60.0f}, {-95.0f, 150.0f});
    Slider& slider = UiFactory::CreateSlider(back.transform(), "Progress", {260.0f, 40.0f}, false);
    RectTransform::Of(slider.gameObject()).SetAnchoredPosition({0.0f, -110.0f});
    // The slider only displays progress; the player must not be able to drag it.
    slider.SetInteractable(false);
    view._progressSlider = &slider;
    // The fill picture is found by the names inside the slider. If either name is missing, _fill
    // is left unset here instead of failing the build.
    if (engine::Transform* fill = slider.transform().Find("Fill Area")) {
        if (engine::Transform* image = fill->Find("Fill")) {
            view._fill = image->gameObject().GetComponent<Image>();
        }
    }
    view._progressText =
        &Label(back.transform(), "ProgressText", "", 34, kWhite, {260.0f, 50.0f}, {0.0f, -160.0f});
    Image& arrow = Picture(back.transform(), "UpgradeIcon", UiSprites::kCircle, kGreen, {56.0f, 56.0f},
                           {110.0f, 150.0f});
    view._upgradeIcons.emplace_back(&arrow.rectTransform());
    view._rewardUpgradeIcon = &Picture(back.transform(), "FreeUpgradeIcon", UiSprites::kCircle, kOrange,
                                       {56.0f, 56.0f}, {110.0f, 80.0f});

    RectTransform& lockPart = UiFactory::CreateStretched(t, "Locked");
    view._lockTransform = &lockPart;
    Image& shade = UiFactory::CreateImage(lockPart.transform(), "Shade", UiSprites::kRoundedPanel, kGrey,
                                          {kTileWidth, kTileHeight});
    Stretch(shade.rectTransform());
    // The level text and the "COMING SOON" text below share the middle of the tile and would
    // overlap. Each has a parent of its own, so that one can be switched off as a whole while the
    // other shows.
    RectTransform& lockText = UiFactory::CreateStretched(lockPart.transform(), "LockText");
    view._lockTextTransform = &lockText;
    Label(lockText.transform(), "From", "from level", 32, kWhite, {260.0f, 50.0f}, {0.0f, 40.0f});
    view._targetLevelText =
        &Label(lockText.transform(), "TargetLevel", "", 60, kGold, {260.0f, 80.0f}, {0.0f, -20.0f});
    RectTransform& soon = UiFactory::CreateStretched(lockPart.transform(), "ComingSoon");
    view._lockComingSoonTransform = &soon;
    Label(soon.transform(), "Soon", "COMING SOON", 34, kWhite, {280.0f, 60.0f}, {0.0f, 0.0f});

    unlocked.gameObject().SetActive(!locked);
    lockPart.gameObject().SetActive(locked);
    return view;
}

void BuildMain(engine::Transform& root, UpgradePanel& host) {
    RectTransform& page = Page(root, "MainUpgrades");
    auto& list = page.gameObject().AddComponent<UpgradeMainPanel>();
    host._upgradeMainPanel = &list;
    engine::Transform& t = page.transform();
    // The title spans heights 760 to 880 and the list frame below it -640 to 740, which leaves 20
    // between them. Making either one taller closes that gap.
    Label(t, "Title", "UPGRADES", 80, kGold, {900.0f, 120.0f}, {0.0f, 820.0f});

    // The list ends above the tab bar (the bottom 220 of the screen).
    Image& frame =
        Picture(t, "Tiles", UiSprites::kSquare, {0.0f, 0.0f, 0.0f, 0.2f}, {1040.0f, 1380.0f}, {0.0f, 50.0f});
    // Picture turned touches off, but the frame holds the ScrollRect and has to catch drags that
    // start in the gaps between tiles.
    frame.SetRaycastTarget(true);
    RectTransform& viewport = UiFactory::CreateStretched(frame.transform(), "Viewport");
    // The mask takes its shape from this image, so the image has to be there and opaque even
    // though SetShowMaskGraphic(false) keeps it from being drawn.
    viewport.gameObject().AddComponent<Image>().SetColor(kWhite);
    viewport.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    // Whole rows of three, once for the unlocked and once for the locked tiles, plus one row of
    // room for the section title. Nine tiles would give 9 / 3 * 2 + 1 = 7 rows, or 2940. The
    // division is on integers, so a count that is not a multiple of three loses its last, partly
    // filled row.
    const float contentHeight =
        kRowStep * static_cast<float>(UpgradePanelTemplateBuilder::kTiles / 3 * 2 + 1);
    RectTransform& content = UiFactory::CreateRect(viewport.transform(), "Content", {1040.0f, contentHeight});
    // Anchored and pivoted at the top centre, the content hangs from the viewport's upper edge,
    // and position 0 shows the start of the list.
    content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    ScrollRect& scroll = frame.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    list._scrollRect = &scroll;

    // Positions below the content's top edge: the tiles row by row, the locked section under the rows used.
    const float top = -contentHeight * 0.5f;
    // Positions count from the content's centre, so -top, half the height, is its upper edge. The
    // first row's centre lies 210 below that edge: 20 of margin and half a tile. Index 4 is column
    // 1, row 1: x = 0 and 630 below the edge.
    auto cell = [&](int index) {
        return glm::vec2{static_cast<float>(index % 3 - 1) * kColumnStep,
                         -top - kTileHeight * 0.5f - 20.0f - static_cast<float>(index / 3) * kRowStep};
    };
    for (int i = 0; i < UpgradePanelTemplateBuilder::kTiles; ++i) {
        list._unlockCubes.emplace_back(
            &Tile(content.transform(), "CubeTile" + std::to_string(i + 1), cell(i), false));
    }
    RectTransform& section =
        Group(content.transform(), "LockedDice", {1040.0f, kRowStep * 4.0f}, {0.0f, 0.0f});
    // With the pivot at the top, the positions stored below place the section's upper edge,
    // whatever its height.
    section.SetPivot({0.5f, 1.0f});
    list._lockCubesContainer = &section;
    Text& sectionTitle =
        Label(content.transform(), "LockedTitle", "LOCKED DICE", 52, kGold, {900.0f, 80.0f}, {0.0f, 0.0f});
    list._lockCubesTittle = &RectTransform::Of(sectionTitle.gameObject());
    // Entry p is for p + 1 rows of unlocked tiles. For p = 0 the title's centre is 420 + 80 = 500
    // below the content's upper edge, clear of the first row, which ends at 400, and the section
    // starts at 560. Changing the row step or the tile height shifts these distances.
    for (std::size_t p = 0; p < UpgradeMainPanel::kSectionPositions; ++p) {
        const float rowsAbove = static_cast<float>(p + 1);
        const float y = -top - rowsAbove * kRowStep - 80.0f;
        list._lockCubesTittlePositions[p] = {0.0f, y};
        list._lockCubesTargetPositions[p] = {0.0f, y - 60.0f};
    }
    // There are as many locked tiles as unlocked ones, so each die can appear in either list. They
    // are children of the section, so moving the section carries them all.
    for (int i = 0; i < UpgradePanelTemplateBuilder::kTiles; ++i) {
        const glm::vec2 at{static_cast<float>(i % 3 - 1) * kColumnStep,
                           -kTileHeight * 0.5f - static_cast<float>(i / 3) * kRowStep};
        list._lockCubes.emplace_back(
            &Tile(section.transform(), "LockedTile" + std::to_string(i + 1), at, true));
    }
}

UnitStatViewer& StatRow(engine::Transform& parent, const std::string& name, const std::string& caption,
                        glm::vec2 position) {
    RectTransform& row = Group(parent, name, {900.0f, 90.0f}, position);
    auto& viewer = row.gameObject().AddComponent<UnitStatViewer>();
    viewer._background = &Picture(row.transform(), "Gain", UiSprites::kRoundedPanel,
                                  {0.2f, 0.5f, 0.25f, 0.6f}, {900.0f, 90.0f}, {0.0f, 0.0f});
    Label(row.transform(), "Caption", caption, 40, kWhite, {340.0f, 80.0f}, {-270.0f, 0.0f});
    RectTransform& values = Group(row.transform(), "Values", {520.0f, 80.0f}, {180.0f, 0.0f});
    // The layout group places the value, the icon and the next value, so their own positions of 0
    // do not matter. It leaves the widths alone: 200 + 40 + 200 plus two gaps of 16 make 472,
    // which fits the 520 wide group.
    auto& layout = values.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetSpacing(16.0f);
    viewer._horizontalLayoutGroup = &layout;
    viewer._valueText = &Label(values.transform(), "Value", "", 44, kWhite, {200.0f, 80.0f}, {0.0f, 0.0f});
    viewer._upgradeIcon =
        &Picture(values.transform(), "UpgradeIcon", UiSprites::kCircle, kGreen, {40.0f, 40.0f}, {0.0f, 0.0f});
    viewer._nextValueText = &Label(values.transform(), "NextValue", "", 44, {0.4f, 1.0f, 0.4f, 1.0f},
                                   {200.0f, 80.0f}, {0.0f, 0.0f});
    return viewer;
}

WeaponButton& UnitButton(engine::Transform& parent, int index, glm::vec2 position) {
    Button& button =
        NamedButton(parent, "Unit" + std::to_string(index + 1), "", {300.0f, 270.0f}, position, kCard);
    auto& weapon = button.gameObject().AddComponent<WeaponButton>();
    weapon._button = &button;
    engine::Transform& t = button.transform();
    weapon._heroImage =
        &Picture(t, "Hero", UiSprites::kRoundedPanel, kWhite, {150.0f, 150.0f}, {-50.0f, 40.0f});
    weapon._weaponIcon = &Picture(t, "Weapon", UiSprites::kCircle, kWhite, {80.0f, 80.0f}, {90.0f, 70.0f});
    weapon._heroName = &Label(t, "Name", "", 32, kWhite, {280.0f, 50.0f}, {0.0f, -70.0f});
    weapon._powerValueText = &Label(t, "Power", "", 36, kWhite, {200.0f, 50.0f}, {0.0f, -112.0f});
    weapon._upgradeIcon =
        &Picture(t, "UpgradeIcon", UiSprites::kCircle, kGreen, {44.0f, 44.0f}, {120.0f, -112.0f});
    RectTransform& lock = UiFactory::CreateStretched(t, "Lock");
    Image& shade =
        UiFactory::CreateImage(lock.transform(), "Shade", UiSprites::kRoundedPanel, kShade, {300.0f, 270.0f});
    // The shade covers the whole button; with touches off, a press on a locked unit still reaches
    // the button under it.
    shade.SetRaycastTarget(false);
    Stretch(shade.rectTransform());
    weapon._lockText = &Label(lock.transform(), "LockText", "", 44, kWhite, {280.0f, 60.0f}, {0.0f, 0.0f});
    weapon._lockTransform = &lock;
    lock.gameObject().SetActive(false);
    return weapon;
}

UpgradeViewer& Face(engine::Transform& parent, int index, glm::vec2 position) {
    RectTransform& root = Group(parent, "Face" + std::to_string(index + 1), {200.0f, 140.0f}, position);
    auto& face = root.gameObject().AddComponent<UpgradeViewer>();
    engine::Transform& t = root.transform();
    face._background =
        &Picture(t, "Border", UiSprites::kRoundedPanel, kWhite, {200.0f, 140.0f}, {0.0f, 0.0f});
    face._image = &Picture(t, "Icon", UiSprites::kCircle, kWhite, {80.0f, 80.0f}, {-45.0f, 10.0f});
    face._statText = &Label(t, "Count", "", 44, kWhite, {80.0f, 60.0f}, {40.0f, 10.0f});
    // The next-upgrade part is a group of its own, so hiding it hides its icon and text together.
    // It starts hidden.
    RectTransform& next = Group(t, "Next", {200.0f, 50.0f}, {0.0f, -50.0f});
    face._nextUpgradeTransform = &next;
    face._nextImage =
        &Picture(next.transform(), "NextIcon", UiSprites::kCircle, kWhite, {44.0f, 44.0f}, {0.0f, 0.0f});
    face._nextStatText =
        &Label(next.transform(), "More", "", 36, {0.4f, 1.0f, 0.4f, 1.0f}, {120.0f, 50.0f}, {0.0f, 0.0f});
    next.gameObject().SetActive(false);
    return face;
}

void BuildCubeStats(engine::Transform& root, UpgradePanel& host) {
    RectTransform& page = Page(root, "CubeStats");
    auto& stats = page.gameObject().AddComponent<CubeStatsPanel>();
    host._cubeStatsPanel = &stats;
    engine::Transform& t = page.transform();
    stats._eraText = &Label(t, "Era", "", 44, kWhite, {800.0f, 70.0f}, {0.0f, 850.0f});
    stats._levelText = &Label(t, "Level", "LVL 1", 72, kGold, {600.0f, 100.0f}, {0.0f, 770.0f});

    RectTransform& preview = Group(t, "Preview", {340.0f, 340.0f}, {0.0f, 540.0f});
    preview.gameObject().AddComponent<RawImage>().SetRaycastTarget(false);
    stats._cubeRawImage = &preview.gameObject().AddComponent<RawCubeImage>();
    // The panel holds the texture. It is square like the 340 x 340 preview, so the picture keeps
    // its proportions when it is scaled up.
    stats._renderTexture = std::make_shared<engine::render::RenderTexture>("UpgradeCubePreview", 256, 256);
    Image& vfx = Picture(t, "UpgradeVFX", UiSprites::kRing, kGold, {420.0f, 420.0f}, {0.0f, 540.0f});
    vfx.gameObject().SetActive(false);
    stats._upgradeVFX = &vfx.rectTransform();

    Button& prev = NamedButton(t, "PrevCube", "<", {150.0f, 150.0f}, {-420.0f, 540.0f}, kCard);
    stats._prevCubeButton = &prev;
    // The button reaches 75 below its centre and the small icon spans 60 to 130 below, so it hangs
    // over the lower edge, clear of the arrow.
    stats._prevCubeIcon =
        &Picture(prev.transform(), "Mini", UiSprites::kCircle, kWhite, {70.0f, 70.0f}, {0.0f, -95.0f});
    Button& next = NamedButton(t, "NextCube", ">", {150.0f, 150.0f}, {420.0f, 540.0f}, kCard);
    stats._nextCubeButton = &next;
    stats._nextCubeIcon =
        &Picture(next.transform(), "Mini", UiSprites::kCircle, kWhite, {70.0f, 70.0f}, {0.0f, -95.0f});

    UnitStatViewer& cooldown = StatRow(t, "Cooldown", "Cooldown", {0.0f, 320.0f});
    // Clearing the field only makes the viewer forget the icon; the green circle would still be on
    // screen. That is why its object is also switched off below, found by the names StatRow gives
    // it.
    cooldown._upgradeIcon = nullptr;
    // The cooldown row marks a change by its signed text alone.
    cooldown._background->gameObject().SetActive(false);
    cooldown.gameObject().transform().Find("Values")->Find("UpgradeIcon")->gameObject().SetActive(false);
    stats._statCooldowViewer = &cooldown;

    // Subtracting 1 centres exactly three buttons, at x = -330, 0 and 330. Another kUnits would
    // need a different offset.
    for (int k = 0; k < UpgradePanelTemplateBuilder::kUnits; ++k) {
        stats._weaponButtons.emplace_back(
            &UnitButton(t, k, {static_cast<float>(k - 1) * kColumnStep, 110.0f}));
    }
    // Rows of three: face index 5 is column 2, row 1, so x = 230 and y = -150 - 165 = -315. The
    // steps leave gaps of 30 and 25 around the 200 x 140 faces.
    for (int f = 0; f < UpgradePanelTemplateBuilder::kFaces; ++f) {
        const glm::vec2 at{static_cast<float>(f % 3 - 1) * 230.0f,
                           -150.0f - static_cast<float>(f / 3) * 165.0f};
        stats._upgradeViewers.emplace_back(&Face(t, f, at));
    }

    stats._cubeXPObjectIcons.emplace_back(
        &Picture(t, "ExpIcon", UiSprites::kCircle, kWhite, {60.0f, 60.0f}, {-170.0f, -500.0f}));
    Text& progress = Label(t, "Experience", "", 52, kWhite, {400.0f, 70.0f}, {40.0f, -500.0f});
    // Lets the text carry markup, so that parts of the one string can look different.
    progress.SetRichText(true);
    stats._upgradeButtonProgressText = &progress;

    Button& upgrade = NamedButton(t, "UpgradeButton", "UPGRADE", {520.0f, 150.0f}, {0.0f, -630.0f}, kGreen);
    stats._upgradeButton = &upgrade;
    stats._upgradeButtonText = &ButtonLabel(upgrade);
    Image& shine = Picture(upgrade.transform(), "Shine", UiSprites::kRoundedOutline, kGold, {540.0f, 170.0f},
                           {0.0f, 0.0f});
    stats._shine = &shine.rectTransform();

    // Has the same place and size as the UPGRADE button and is created after it, so the two must
    // not be shown together. It starts hidden.
    Button& free = NamedButton(t, "FreeUpgrade", "FREE", {520.0f, 150.0f}, {0.0f, -630.0f}, kOrange);
    // Raises the label to make room for the progress text at -40 on the same button.
    RectTransform::Of(ButtonLabel(free).gameObject()).SetAnchoredPosition({0.0f, 22.0f});
    auto& reward = free.gameObject().AddComponent<CubeRewardUpgradeButton>();
    reward._button = &free;
    RectTransform& ready = Group(free.transform(), "Ready", {520.0f, 150.0f}, {0.0f, 0.0f});
    reward._readyView = &ready.gameObject().AddComponent<RewardButtonView>();
    stats._rewardButtonProgressTexts.emplace_back(
        &Label(free.transform(), "FreeProgress", "", 32, kWhite, {400.0f, 50.0f}, {0.0f, -40.0f}));
    stats._rewardButton = &reward;
    free.gameObject().SetActive(false);
}

// The models of one die slot: a body per unit (a box, a capsule, a cylinder) in the die's colour, taller
// and brighter from era to era.
void BuildModels(engine::Transform& parent, UnitStatsPanel& panel) {
    // The rig is a child of the unit page, so its camera and models are active only while that
    // page is.
    engine::GameObject& rig = parent.gameObject().CreateChild("UnitModels");
    // Far below the battlefield, where the scene's cameras never look.
    rig.transform().SetLocalPosition({0.0f, -40000.0f, 0.0f});
    auto& view = rig.AddComponent<RawUnitView>();
    panel._rawUnitView = &view;
    engine::GameObject& cameraObject = rig.CreateChild("UnitModelCamera");
    // The camera draws only this one layer: the mask is a single bit, so layer 8, for example,
    // would give 256. A model left on another layer would not appear.
    cameraObject.SetLayer(UpgradePanelTemplateBuilder::kModelLayer);
    cameraObject.transform().SetLocalPosition({0.0f, 0.0f, -1200.0f});
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    camera.SetCullingMask(1u << UpgradePanelTemplateBuilder::kModelLayer);
    // The panel's background is opaque, so the models have to be drawn over the UI to be seen. The
    // rectangle below is in fractions of the screen: on 1080 x 1920 it is 432 x 480, centred
    // across the width between the two arrow buttons.
    camera.SetOverUiSortingOrder(UpgradePanelTemplateBuilder::kModelSortingOrder);
    camera.SetRect({0.3f, 0.55f, 0.4f, 0.25f});
    // Indexed by unit without a check, so kUnits must not exceed the number of shapes.
    constexpr std::array<engine::render::PrimitiveType, 3> kShapes = {
        engine::render::PrimitiveType::Box, engine::render::PrimitiveType::Capsule,
        engine::render::PrimitiveType::Cylinder};
    for (std::size_t d = 0; d < UpgradePanelTemplateBuilder::kModelColors.size(); ++d) {
        for (int u = 0; u < UpgradePanelTemplateBuilder::kUnits; ++u) {
            for (int era = 1; era <= UpgradePanelTemplateBuilder::kEras; ++era) {
                // Era 1 gives brightness 0.8 and era 3 gives 1.0. The factor scales alpha as well,
                // which is why alpha is set back to 1 afterwards.
                const float bright = 0.7f + 0.1f * static_cast<float>(era);
                glm::vec4 color = UpgradePanelTemplateBuilder::kModelColors[d] * bright;
                color.a = 1.0f;
                auto material = std::make_shared<engine::render::Material>(
                    "UnitModel" + std::to_string(d + 1) + "_" + std::to_string(u + 1) + "_" +
                        std::to_string(era),
                    engine::render::Color{color.r, color.g, color.b, color.a});
                engine::GameObject& model = rig.CreateChild("Model" + std::to_string(d + 1) + "_" +
                                                            std::to_string(u) + "_" + std::to_string(era));
                model.SetLayer(UpgradePanelTemplateBuilder::kModelLayer);
                // Only the height grows with the era: 360 for era 1, 420 for era 2.
                model.transform().SetLocalScale(
                    glm::vec3{300.0f, 300.0f + 60.0f * static_cast<float>(era), 300.0f});
                model.AddComponent<engine::render::MeshRenderer>(kShapes[static_cast<std::size_t>(u)],
                                                                 material);
                auto& raw = model.AddComponent<RawUnit>();
                // Dice and eras count from 1 but units from 0, and the object's name uses the same
                // numbers: "Model2_0_3" is die 2, first unit, era 3.
                raw._diceId = static_cast<int>(d) + 1;
                raw._unitIndex = u;
                raw._evolLevel = era;
                view._rawUnits.emplace_back(&raw);
                // All models stand on the same spot in front of the camera, so they start hidden
                // and should be shown one at a time.
                model.SetActive(false);
            }
        }
    }
}

void BuildUnitStats(engine::Transform& root, UpgradePanel& host) {
    RectTransform& page = Page(root, "UnitStats");
    auto& unit = page.gameObject().AddComponent<UnitStatsPanel>();
    host._unitStatsPanel = &unit;
    engine::Transform& t = page.transform();
    unit._unitName = &Label(t, "Name", "", 72, kGold, {900.0f, 100.0f}, {0.0f, 820.0f});
    unit._weaponIcon = &Picture(t, "Weapon", UiSprites::kCircle, kWhite, {110.0f, 110.0f}, {420.0f, 820.0f});
    Text& description = Label(t, "Description", "", 36, kWhite, {900.0f, 120.0f}, {0.0f, 180.0f});
    description.SetWrap(true);
    unit._unitDescription = &description;
    unit._prevUnitButton = &NamedButton(t, "PrevUnit", "<", {150.0f, 150.0f}, {-420.0f, 480.0f}, kCard);
    unit._nextUnitButton = &NamedButton(t, "NextUnit", ">", {150.0f, 150.0f}, {420.0f, 480.0f}, kCard);
    unit._notActiveIndicatorSprite = UiSprites::kRing;
    // One dot per unit, centred for three: x = -70, 0 and 70.
    for (int i = 0; i < UpgradePanelTemplateBuilder::kUnits; ++i) {
        unit._diceIndicators.emplace_back(&Picture(t, "Dot" + std::to_string(i + 1), UiSprites::kCircle,
                                                   kWhite, {40.0f, 40.0f},
                                                   {static_cast<float>(i - 1) * 70.0f, 730.0f}));
    }
    // The order here is the order on screen, and each type stays paired with its caption. The
    // caption also goes into the object's name, spaces included, as in "StatCrit chance".
    const std::array<std::pair<UnitStatType, const char*>, 6> rows = {
        std::pair{UnitStatType::Health, "Health"}, std::pair{UnitStatType::Damage, "Damage"},
        std::pair{UnitStatType::Armor, "Armor"},   std::pair{UnitStatType::MoveSpeed, "Speed"},
        std::pair{UnitStatType::Crit, "Crit"},     std::pair{UnitStatType::CritChance, "Crit chance"}};
    // Row 0 is at 60 and row 5 at 60 - 525 = -465, so the last row ends at -510, above the back
    // button's upper edge at -570. A seventh row would run into that button.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        UnitStatViewer& row = StatRow(t, std::string("Stat") + rows[i].second, rows[i].second,
                                      {0.0f, 60.0f - static_cast<float>(i) * 105.0f});
        row._type = rows[i].first;
        unit._unitStatViewers.emplace_back(&row);
    }
    unit._backButtons.emplace_back(
        &NamedButton(t, "UnitBack", "BACK", {420.0f, 140.0f}, {0.0f, -640.0f}, kGreen));
    BuildModels(t, unit);
}

}  // namespace

engine::TemplateRef<UpgradePanel> UpgradePanelTemplateBuilder::Build() {
    return engine::Template(kName, [](engine::GameObject& root) {
        // Switched off before anything is added, so the host does not wake before its three pages
        // are linked.
        root.SetActive(false);
        Stretch(RectTransform::Of(root));
        Image& back =
            UiFactory::CreateImage(root.transform(), "Shade", UiSprites::kSquare, kPage, {100.0f, 100.0f});
        Stretch(back.rectTransform());
        // The host comes before the pages, because each builder stores its panel in it, and after
        // the background, so that the pages lie over it.
        auto& host = root.AddComponent<UpgradePanel>();
        BuildMain(root.transform(), host);
        BuildCubeStats(root.transform(), host);
        BuildUnitStats(root.transform(), host);
    });
}

// Runs Build again on each call and does not switch the new panel on; showing it is left to the
// caller.
UpgradePanel& UpgradePanelTemplateBuilder::BuildUnder(engine::Transform& parent) {
    return engine::Instantiate(Build(), &parent);
}
