/*
 * Assembles the lobby screen under a given parent and wires its widgets into a StartPanel.
 * BuildUnder registers the painted cell sprites, creates the hidden root with its shade and the
 * panel component, then passes root and panel to the local builders for the stage bar, the
 * islands, the battle button and the side buttons. Each local builder makes its objects and leaves
 * references to them in the panel, directly or through a component such as ProgressStageBar that
 * the panel then refers to. The debug level tools and the currency counters come last, from
 * builders of their own.
 */
#include "game/Templates/LobbyTemplateBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"
#include "game/Templates/DebugToolsTemplateBuilder.h"
#include "game/Templates/LobbyCurrencyTemplateBuilder.h"
#include "game/Templates/ShopPanelTemplateBuilder.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/Element/RewardButtons/RewardButtonView.h"
#include "game/UI/Element/RewardButtons/RewardTimerButton.h"
#include "game/UI/StartPanel/Island.h"
#include "game/UI/StartPanel/IslandsViewController.h"
#include "game/UI/StartPanel/ProgressStageBar.h"
#include "game/UI/StartPanel/StartPanel.h"

namespace {

using namespace engine::ui;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.68f, 0.3f, 1.0f};
// The three cell colours follow the state index used in RegisterCellSprites: 0 passed, 1 current,
// 2 later. kPassed also tints the stage bar's check icon, so a change to it shows in both places.
constexpr glm::vec4 kPassed{0.25f, 0.75f, 0.35f, 1.0f};
constexpr glm::vec4 kCurrent{1.0f, 0.55f, 0.1f, 1.0f};
constexpr glm::vec4 kLater{0.38f, 0.38f, 0.44f, 1.0f};

// Captions: centred, taking no touches.
constexpr auto Label = &UiTemplateParts::Caption;

engine::render::Image Tinted(engine::render::Image image, const glm::vec4& colour) {
    // Testing i + 3 against the size skips an incomplete last pixel and also copes with an empty
    // image, where size() - 3 would wrap round to a huge unsigned number.
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        image.rgba[i] = static_cast<std::uint8_t>(image.rgba[i] * colour.r);
        image.rgba[i + 1] = static_cast<std::uint8_t>(image.rgba[i + 1] * colour.g);
        image.rgba[i + 2] = static_cast<std::uint8_t>(image.rgba[i + 2] * colour.b);
    }
    return image;
}

// Builds the bar's frame without any cells: the component gets the sprite names for the left,
// middle and right cells, the row to put cells in and a template to make them from. The captions
// start empty because the era's stage is not known here.
void BuildStageBar(engine::Transform& parent, Velto::Runeclash::UI::StartPanel& panel,
                   const EraScreensLayout& layout) {
    RectTransform& rect = UiFactory::CreateRect(parent, "StageBar", {1000.0f, 300.0f});
    rect.SetAnchoredPosition({0.0f, 600.0f});
    auto& bar = rect.gameObject().AddComponent<Velto::Runeclash::UI::ProgressStageBar>();
    bar._spritesLeftStatusCell = layout.leftCell;
    bar._spritesMidStatusCell = layout.middleCell;
    bar._spritesRightStatusCell = layout.rightCell;
    bar._stageTMP = &Label(rect.transform(), "Stage", "", 64, kGold, {900.0f, 90.0f}, {0.0f, 100.0f});
    bar._areaTMP = &Label(rect.transform(), "Area", "", 52, kWhite, {600.0f, 70.0f}, {0.0f, -90.0f});
    bar._lvlTMP =
        &Label(rect.transform(), "Lvl", "", 30, {0.8f, 0.8f, 0.85f, 1.0f}, {300.0f, 40.0f}, {360.0f, -90.0f});
    // The check lies at the same point as the Area caption, {0, -90}, and starts switched off. The
    // bar keeps its GameObject rather than its Image, so the whole object can be switched on and
    // off.
    Image& complete =
        UiFactory::CreateImage(rect.transform(), "Complete", "Icon/check", kPassed, {80.0f, 80.0f});
    complete.SetRaycastTarget(false);
    RectTransform::Of(complete.gameObject()).SetAnchoredPosition({0.0f, -90.0f});
    complete.gameObject().SetActive(false);
    bar._completeIcon = &complete.gameObject();

    RectTransform& cells =
        UiFactory::CreateRect(rect.transform(), "Cells", {1000.0f, LobbyTemplateBuilder::kCellHeight});
    cells.SetAnchoredPosition({0.0f, 10.0f});
    // The group places the cells but leaves their size alone, so they keep the 96 by 56 set in the
    // template instead of being spread over the row. With a spacing of 6, five cells take 5 * 96 +
    // 4 * 6 = 504 of the 1000 wide row; nine take 912 and still fit, ten would need 1014.
    auto& row = cells.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetSpacing(6.0f);
    bar._container = &cells;
    // The cell's Image is left without a sprite, since the right one depends on the cell's place
    // and state. The lambda captures nothing, so the template does not depend on the layout or on
    // this call's locals.
    bar._imageCellExample = engine::Template("StageCell", [](engine::GameObject& cell) {
        RectTransform::Of(cell).SetSizeDelta(
            {LobbyTemplateBuilder::kCellWidth, LobbyTemplateBuilder::kCellHeight});
        Image& image = cell.AddComponent<Image>();
        image.SetRaycastTarget(false);
    });
    panel._progressStageBar = &bar;
}

// Builds one island per layout entry, in layout order, so an index into the controller's _islands
// is also an index into layout.islands. An empty layout still gives the row and both arrows.
void BuildIslands(engine::Transform& parent, Velto::Runeclash::UI::StartPanel& panel,
                  const EraScreensLayout& layout) {
    RectTransform& browser = UiFactory::CreateRect(parent, "Islands", {1080.0f, 560.0f});
    browser.SetAnchoredPosition({0.0f, 80.0f});
    auto& controller = browser.gameObject().AddComponent<Velto::Runeclash::UI::IslandsViewController>();
    // The row has no width of its own and is anchored to the browser's middle. Islands are placed
    // relative to it, so moving the row moves them all together.
    RectTransform& row = UiFactory::CreateRect(browser.transform(), "Row", {0.0f, 560.0f});
    row.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    row.SetAnchoredPosition(Velto::Runeclash::UI::IslandsViewController::kDefaultPosition);
    controller._container = &row;
    for (std::size_t i = 0; i < layout.islands.size(); ++i) {
        RectTransform& rect =
            UiFactory::CreateRect(row.transform(), "Island" + std::to_string(i), {420.0f, 420.0f});
        // Laid out above the row by the bobbing's offset, so that the island looked at bobs round the middle.
        rect.SetAnchoredPosition(
            {265.0f + 515.0f * static_cast<float>(i), Velto::Runeclash::UI::Island::kOffsetForContainer});
        Image& ground = UiFactory::CreateImage(rect.transform(), "Ground", UiSprites::kCircle,
                                               {0.2f, 0.45f, 0.3f, 0.9f}, {400.0f, 400.0f});
        ground.SetRaycastTarget(false);
        // The icon starts with the active sprite and the lock starts visible. The Island component
        // below receives both sprite names and the lock's object, which is what it needs to show
        // either state.
        Image& icon = UiFactory::CreateImage(rect.transform(), "Icon", layout.islands[i].activeSprite, kWhite,
                                             {260.0f, 260.0f});
        icon.SetRaycastTarget(false);
        icon.SetPreserveAspect(true);
        Image& lock = UiFactory::CreateImage(rect.transform(), "Lock", "Icon/lock", kWhite, {120.0f, 120.0f});
        lock.SetRaycastTarget(false);
        RectTransform::Of(lock.gameObject()).SetAnchoredPosition({130.0f, -130.0f});
        auto& island = rect.gameObject().AddComponent<Velto::Runeclash::UI::Island>();
        island._icon = &icon;
        island._lockImage = &lock.gameObject();
        island._activateSprite = layout.islands[i].activeSprite;
        island._deactivateSprite = layout.islands[i].lockedSprite;
        controller._islands.emplace_back(&island);
    }
    // Makes the picture itself the button: the Image keeps taking touches, unlike the decorations
    // above, and doubles as the button's target graphic. The return type is spelled out because a
    // plain auto return would drop the reference and yield a Button by value, whose address could
    // not be stored below. At x = 450 a 130 wide arrow ends at 515, inside the browser's half
    // width of 540.
    const auto arrow = [&](const char* name, const char* glyph, float x) -> Button& {
        Image& back = UiFactory::CreateImage(browser.transform(), name, glyph, kWhite, {130.0f, 130.0f});
        RectTransform::Of(back.gameObject()).SetAnchoredPosition({x, 0.0f});
        Button& button = back.gameObject().AddComponent<Button>();
        button.SetTargetGraphic(&back);
        return button;
    };
    controller._prevIslandButton =
        &arrow(LobbyTemplateBuilder::kPrevIslandName, "Icon/chevron-left", -450.0f);
    controller._nextIslandButton =
        &arrow(LobbyTemplateBuilder::kNextIslandName, "Icon/chevron-right", 450.0f);
    panel._islandsViewController = &controller;
}

// Builds the button with its outline and icon and hands the parts to the panel one by one, as no
// component stands between them.
void BuildBattleButton(engine::Transform& parent, Velto::Runeclash::UI::StartPanel& panel) {
    Button& battle = UiFactory::CreateButton(parent, LobbyTemplateBuilder::kBattleButtonName, "BATTLE",
                                             {560.0f, 190.0f}, kGreen);
    RectTransform::Of(battle.gameObject()).SetAnchoredPosition({0.0f, -420.0f});
    // The outline is 40 larger than the button both ways, so it shows 20 past each edge. It takes
    // no touches; otherwise it would cover the button and widen the area that reacts.
    Image& glow = UiFactory::CreateImage(battle.transform(), "Vfx", UiSprites::kRoundedOutline,
                                         {1.0f, 0.95f, 0.6f, 0.8f}, {600.0f, 230.0f});
    glow.SetType(ImageType::Sliced);
    glow.SetRaycastTarget(false);
    Image& icon =
        UiFactory::CreateImage(battle.transform(), "Icon", "Icon/crosshairs", kWhite, {90.0f, 90.0f});
    icon.SetRaycastTarget(false);
    RectTransform::Of(icon.gameObject()).SetAnchoredPosition({-190.0f, 0.0f});
    // The caption is looked up by the child name "Text", so it must match the name CreateButton
    // gives. If there is no such child, _battleText is left as it was.
    if (engine::Transform* text = battle.transform().Find("Text")) {
        panel._battleText = text->gameObject().GetComponent<Text>();
    }
    panel._battleButton = &battle;
    panel._battleIdcon = &icon;
    panel._battleButtonVfx = &glow.gameObject();
    panel._shine = &battle.gameObject().AddComponent<FeedbackPlayer>();
}

// Gathers the side buttons under one object, kept as _buttonsPopUp, so that they can be shown or
// hidden together. The columns at x = -420 and 420 leave their inner edges at 320 from the middle,
// clear of the battle outline's 300.
void BuildSideButtons(engine::Transform& parent, Velto::Runeclash::UI::StartPanel& panel) {
    // Below the island browser, beside the battle button: the free gems on the left, the offers on the right.
    RectTransform& side = UiFactory::CreateRect(parent, "SideButtons", {1060.0f, 440.0f});
    side.SetAnchoredPosition({0.0f, -410.0f});
    panel._buttonsPopUp = &side.gameObject();

    Button& gems = UiFactory::CreateButton(side.transform(), LobbyTemplateBuilder::kFreeGemsName, "",
                                           {200.0f, 200.0f}, {0.3f, 0.55f, 0.95f, 1.0f});
    RectTransform::Of(gems.gameObject()).SetAnchoredPosition({-420.0f, 110.0f});
    Image& gem = UiFactory::CreateImage(gems.transform(), "Gem", "Icon/gem", {0.55f, 0.9f, 1.0f, 1.0f},
                                        {90.0f, 90.0f});
    gem.SetRaycastTarget(false);
    RectTransform::Of(gem.gameObject()).SetAnchoredPosition({0.0f, 30.0f});
    // Count and Timer occupy the same place under the gem and both start empty, so text in both at
    // once would overlap.
    Text& count = Label(gems.transform(), "Count", "", 40, kWhite, {190.0f, 50.0f}, {0.0f, -55.0f});
    Text& timer = Label(gems.transform(), "Timer", "", 34, kWhite, {190.0f, 50.0f}, {0.0f, -55.0f});
    RectTransform& ready = UiFactory::CreateRect(gems.transform(), "Ready", {200.0f, 200.0f});
    // The gem and the count are listed again in _icons and _texts, apart from their own roles,
    // while the timer is not. Ready is a bare rect that carries just the view component.
    auto& reward = gems.gameObject().AddComponent<Velto::Runeclash::UI::RewardTimerButton>();
    reward._button = &gems;
    reward._readyView = &ready.gameObject().AddComponent<Velto::Runeclash::UI::RewardButtonView>();
    reward._timerViews = {&timer};
    reward._rewardCountText = &count;
    reward._icons = {&gem};
    reward._texts = {&count};
    panel._rewardGemsButton = &reward;

    // The names are C strings, so they are wrapped in std::string for the comparisons; == on the
    // pointers would compare addresses. StarterPack takes the upper place (y = 110) and
    // PremiumPack the lower (y = -110).
    for (const char* name : {"StarterPack", "PremiumPack"}) {
        Button& offer = UiFactory::CreateButton(side.transform(), name, "", {200.0f, 200.0f}, kGold);
        RectTransform::Of(offer.gameObject())
            .SetAnchoredPosition({420.0f, std::string(name) == "StarterPack" ? 110.0f : -110.0f});
        Image& chest =
            UiFactory::CreateImage(offer.transform(), "Chest", "Icon/chest", kWhite, {110.0f, 110.0f});
        chest.SetRaycastTarget(false);
        // This passes the lobby's root, not the SideButtons rect, as the last argument.
        ShopPanelTemplateBuilder::AddOfferButton(
            offer, std::string(name) == "StarterPack" ? "starter_pack" : "premium_pack", parent);
        // Both offers start hidden, and the panel gets their objects to switch them on.
        offer.gameObject().SetActive(false);
        (std::string(name) == "StarterPack" ? panel._starterPackButton : panel._premiumPackButton) =
            &offer.gameObject();
    }
}

}  // namespace

// Needs a current world, whose UiSystem owns the sprite table; without one it returns and
// registers nothing.
void LobbyTemplateBuilder::RegisterCellSprites(const EraScreensLayout& layout) {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) {
        return;
    }
    UiSprites& sprites = world->Extension<UiSystem>().sprites();
    // All three sets get the same picture, so left, middle and right cells differ in name but not
    // in look. The position in a set is the state, so each set needs names for states 0 to 2 in
    // the order of the colours.
    for (const auto* set : {&layout.leftCell, &layout.middleCell, &layout.rightCell}) {
        const glm::vec4 colours[3] = {kPassed, kCurrent, kLater};
        for (std::size_t state = 0; state < 3; ++state) {
            const glm::vec4 colour = colours[state];
            // The colour is captured by value because the maker runs after this loop has ended.
            // The picture's 96 by 56 equals kCellWidth by kCellHeight, so it is not scaled in the
            // cell; change them together.
            sprites.AddMaker((*set)[state],
                             [colour] { return Tinted(UiSprites::MakeRoundedRect(96, 56, 14.0f), colour); });
        }
    }
}

Velto::Runeclash::UI::StartPanel& LobbyTemplateBuilder::BuildUnder(engine::Transform& parent,
                                                                   const EraScreensLayout& layout) {
    RegisterCellSprites(layout);
    RectTransform& rect = UiFactory::CreateStretched(parent, kName);
    // Hidden before the panel and its parts are added, so the components join an inactive screen
    // while their references are still unset. Showing it is left to the caller.
    rect.gameObject().SetActive(false);
    // The lobby lets the battlefield show through.
    Image& shade = UiFactory::CreateImage(rect.transform(), "Shade", UiSprites::kSquare,
                                          {0.03f, 0.02f, 0.08f, 0.35f}, {100.0f, 100.0f});
    RectTransform::Of(shade.gameObject()).Stretch();
    auto& panel = rect.gameObject().AddComponent<Velto::Runeclash::UI::StartPanel>();
    BuildStageBar(rect.transform(), panel, layout);
    BuildIslands(rect.transform(), panel, layout);
    BuildBattleButton(rect.transform(), panel);
    BuildSideButtons(rect.transform(), panel);
    // Runs after the local builders, so the panel it receives already has its main references
    // filled in.
    DebugToolsTemplateBuilder::BuildLevelsUnder(rect.transform(), panel);
    LobbyCurrencyTemplateBuilder::BuildUnder(rect.transform());
    return panel;
}
