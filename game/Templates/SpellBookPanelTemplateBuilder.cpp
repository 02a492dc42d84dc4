/*
 * Assembles the spell book screen as a tree of UI objects and wires the components on it to each
 * other. Build creates the root, its "Dynamic" child and the panel component first, then fills in
 * the page, the slot grid and the two offers, and last adds the three overlay windows through
 * BuildInfo, BuildOpenPanel and BuildHelp. Those helpers write their result into the panel they
 * are given, so the panel must exist before they run. BuildSlot makes one cell and serves both the
 * grid's template and the two display slots of the open panel. Positions are offsets from the
 * parent's centre unless anchors are changed.
 */
#include "game/Templates/SpellBookPanelTemplateBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/Sounds/ButtonClickSound.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/Element/RawCubeImage.h"
#include "game/UI/Element/RewardButtons/RewardButton.h"
#include "game/UI/Element/RewardButtons/RewardButtonView.h"
#include "game/UI/SpellBook/BuyRandomSpellButton.h"
#include "game/UI/SpellBook/OpenSkillPanel.h"
#include "game/UI/SpellBook/SpellBookHelpPanel.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/SpellBook/SpellBookSlot.h"
#include "game/UI/SpellBook/SpellBookSlotStarsContainer.h"
#include "game/UI/SpellBook/SpellBookSpellInfo.h"

namespace {

using namespace engine::ui;
using Parts = UiTemplateParts;
using Velto::Runeclash::UI::SpellBookPanel;
using Velto::Runeclash::UI::SpellBookSlot;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.12f, 0.10f, 0.16f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kPage{0.16f, 0.12f, 0.24f, 1.0f};
constexpr glm::vec4 kClosed{0.34f, 0.32f, 0.38f, 1.0f};
// Shared by the cell builder, the grid and the open panel. Four columns with 16 between them take
// 4 * 230 + 3 * 16 = 968 of the 1000-wide grid frame, so the width can grow to 238 at most before
// the columns no longer fit.
constexpr glm::vec2 kCell{230.0f, 300.0f};
// Sets both how many stars a row holds and how wide it is.
constexpr int kStars = 5;

// Makes a centred row of kStars pictures and stores them from left to right, so _stars[0] is
// "Star1" at the left end. The star argument is the pitch between centres; the picture itself is
// 0.9 of it, which leaves a small gap.
Velto::Runeclash::UI::SpellBookSlotStarsContainer& Stars(engine::Transform& parent, const std::string& name,
                                                         float star, glm::vec2 position) {
    RectTransform& row = UiFactory::CreateRect(parent, name, {star * kStars, star});
    row.SetAnchoredPosition(position);
    auto& stars = row.gameObject().AddComponent<Velto::Runeclash::UI::SpellBookSlotStarsContainer>();
    for (int i = 0; i < kStars; ++i) {
        // Index 2 of the five is the middle and lands on 0. With a pitch of 60 the centres are at
        // -120, -60, 0, 60 and 120, in a row 300 wide.
        const float x = (static_cast<float>(i) - (kStars - 1) * 0.5f) * star;
        stars._stars.emplace_back(&Parts::Picture(row.transform(), "Star" + std::to_string(i + 1),
                                                  std::string(UiSprites::kIconPrefix) + "star", kGold,
                                                  {star * 0.9f, star * 0.9f}, {x, 0.0f}));
    }
    return stars;
}

// Makes a placed button that also carries the click sound, so buttons made here need no sound
// wiring of their own. The label becomes a child that Build and BuildHelp look up as "Text".
Button& NamedButton(engine::Transform& parent, const std::string& name, const std::string& label,
                    glm::vec2 size, glm::vec2 position, const glm::vec4& color) {
    Button& button = UiFactory::CreateButton(parent, name, label, size, color);
    Parts::Place(button, position);
    button.gameObject().AddComponent<Velto::Runeclash::Sounds::ButtonClickSound>();
    return button;
}

// Builds the info window and stores it in the panel. Two areas share the same place on the card,
// the die preview and the plain icon with its ring, and the window starts with the preview on and
// the plain one off.
void BuildInfo(engine::Transform& dynamic, SpellBookPanel& panel) {
    Image& window = UiFactory::CreateImage(dynamic, "Info", UiSprites::kSquare, {0.02f, 0.02f, 0.05f, 0.8f},
                                           {100.0f, 100.0f});
    Parts::Stretch(window.rectTransform());  // the shade takes the touches meant for the grid
    auto& info = window.gameObject().AddComponent<Velto::Runeclash::UI::SpellBookSpellInfo>();
    engine::Transform& w = window.transform();
    Image& card = Parts::Picture(w, "Card", UiSprites::kRoundedPanel, kPage, {900.0f, 1300.0f}, {0.0f, 0.0f});
    engine::Transform& c = card.transform();
    RectTransform& preview = UiFactory::CreateRect(c, "Preview", {420.0f, 420.0f});
    preview.SetAnchoredPosition({0.0f, 330.0f});
    // Created before "Die" so that it lies behind it.
    Image& previewBg = Parts::Picture(preview.transform(), "PreviewBg", UiSprites::kRoundedPanel,
                                      {0.1f, 0.08f, 0.16f, 1.0f}, {420.0f, 420.0f}, {0.0f, 0.0f});
    (void)previewBg;
    RectTransform& raw = UiFactory::CreateRect(preview.transform(), "Die", {380.0f, 380.0f});
    raw.gameObject().AddComponent<RawImage>().SetRaycastTarget(false);
    info._rawImage = &raw.gameObject().AddComponent<Velto::Runeclash::UI::RawCubeImage>();
    // Held through a shared pointer, so the texture lives at least as long as the info component
    // refers to it.
    info._renderTexture = std::make_shared<engine::render::RenderTexture>("SpellBookInfoPreview", 256, 256);
    info._containerCubeRaw = &preview.gameObject();
    info._diceName = &Parts::Label(c, "DieName", "", 40, kWhite, {600.0f, 56.0f}, {0.0f, 90.0f});
    // Same size and position as "Preview": the two are alternatives, and showing both would
    // overlay them.
    RectTransform& plain = UiFactory::CreateRect(c, "Plain", {420.0f, 420.0f});
    plain.SetAnchoredPosition({0.0f, 330.0f});
    info._bgWithoutRaw = &plain.gameObject();
    info._skillBorderImg =
        &Parts::Picture(plain.transform(), "Border", UiSprites::kRing, kGold, {300.0f, 300.0f}, {0.0f, 0.0f});
    info._skillImage = &Parts::Picture(plain.transform(), "Icon", UiSprites::kCircle, kWhite,
                                       {200.0f, 200.0f}, {0.0f, 0.0f});
    plain.gameObject().SetActive(false);
    info._spellName = &Parts::Label(c, "Name", "", 56, kGold, {800.0f, 80.0f}, {0.0f, 20.0f});
    // Five stars at a pitch of 60 take 300 of the 900-wide card.
    info._starsContainer = &Stars(c, "Stars", 60.0f, {0.0f, -60.0f});
    info._description = &Parts::Label(c, "Description", "", 32, kWhite, {800.0f, 160.0f}, {0.0f, -180.0f});
    info._stats = &Parts::Label(c, "Stats", "", 34, kWhite, {800.0f, 220.0f}, {0.0f, -370.0f});
    // The card reaches 450 to the right and 650 up from its centre. A 100-wide button at (390,
    // 590) ends at 440 and 640, which keeps it 10 inside both edges.
    info._closeButton =
        &NamedButton(c, "InfoClose", "X", {100.0f, 100.0f}, {390.0f, 590.0f}, {0.8f, 0.25f, 0.25f, 1.0f});
    info._backButton =
        &NamedButton(c, "InfoBack", "BACK", {360.0f, 120.0f}, {0.0f, -560.0f}, {0.25f, 0.55f, 0.95f, 1.0f});
    // Switched off only as a whole; the active state of the parts inside is kept for when the
    // window is shown.
    window.gameObject().SetActive(false);
    panel._infoPanel = &info;
}

// Declared ahead because BuildOpenPanel calls it before its definition. The unnamed namespace
// blocks of one source file are the same namespace, so this names the function defined further
// down.
SpellBookSlot& BuildSlot(engine::GameObject& root);

// Builds the open animation panel with two full slots for display, and copies the clips from the
// layout. It reads the panel's slot config field, so the panel component has to be there already.
void BuildOpenPanel(engine::Transform& dynamic, SpellBookPanel& panel, const SpellBookLayout& layout) {
    Image& shade = UiFactory::CreateImage(dynamic, "OpenSkill", UiSprites::kSquare,
                                          {0.02f, 0.02f, 0.05f, 0.85f}, {100.0f, 100.0f});
    Parts::Stretch(shade.rectTransform());
    auto& open = shade.gameObject().AddComponent<Velto::Runeclash::UI::OpenSkillPanel>();
    engine::Transform& s = shade.transform();
    // Makes a display slot from the same BuildSlot as the grid cells, so a change to the cell's
    // look reaches both. Unlike SlotTemplate, it also sets the slot's config.
    auto makeSlot = [&](const std::string& name, glm::vec2 at) -> SpellBookSlot& {
        RectTransform& rect = UiFactory::CreateRect(s, name, kCell);
        rect.SetAnchoredPosition(at);
        SpellBookSlot& slot = BuildSlot(rect.gameObject());
        // Enlarges the 230 x 300 cell to 299 x 390. With centres at 170 and -170 the slots end
        // 20.5 from the middle, so 41 stays free between them.
        slot.transform().SetLocalScale(glm::vec3(1.3f));
        // Points at the panel's own field rather than at the layout, which need not outlive the
        // build.
        slot._slotConfig = &panel._skillBookSlotConfig;
        // These slots only show a spell, so their buttons must not react to a tap.
        if (auto* button = slot._button.Get()) {
            button->SetInteractable(false);
        }
        return slot;
    };
    SpellBookSlot& first = makeSlot("FirstSlot", {170.0f, 250.0f});
    SpellBookSlot& second = makeSlot("SecondSlot", {-170.0f, 250.0f});
    open._firstSlot = &first;
    open._secondSlot = &second;
    // BuildSlot has already filled this field, so the panel refers to the very star row inside the
    // first slot and not to a second one.
    open._firsSlotStarContainer = first._starsContainer;
    open._oldStatText =
        &Parts::Label(s, "OldStat", "", 32, {0.75f, 0.75f, 0.8f, 1.0f}, {900.0f, 100.0f}, {0.0f, -120.0f});
    open._newStatText = &Parts::Label(s, "NewStat", "", 40, kWhite, {900.0f, 100.0f}, {0.0f, -240.0f});
    open._openClip = layout.openClip;
    open._upgradeClip = layout.upgradeClip;
    open._openAudioClip = layout.openAudioClip;
    open._upgradeAudioClip = layout.upgradeAudioClip;
    shade.gameObject().SetActive(false);
    panel._openSkillPanel = &open;
}

// Builds one hidden page per layout entry, all at the same spot on the card, and the buttons to
// move on and to close. No page is switched on here, and with no entries the page list stays empty
// while both buttons still exist.
void BuildHelp(engine::Transform& dynamic, SpellBookPanel& panel, const SpellBookLayout& layout) {
    Image& shade = UiFactory::CreateImage(dynamic, "HelpPanel", UiSprites::kSquare,
                                          {0.02f, 0.02f, 0.05f, 0.8f}, {100.0f, 100.0f});
    Parts::Stretch(shade.rectTransform());
    auto& help = shade.gameObject().AddComponent<Velto::Runeclash::UI::SpellBookHelpPanel>();
    engine::Transform& s = shade.transform();
    Image& card = Parts::Picture(s, "Card", UiSprites::kRoundedPanel, kPage, {860.0f, 900.0f}, {0.0f, 0.0f});
    for (std::size_t i = 0; i < layout.helpPages.size(); ++i) {
        RectTransform& page =
            UiFactory::CreateRect(card.transform(), "Page" + std::to_string(i + 1), {800.0f, 600.0f});
        // The page spans -220 to 380 on the card, which keeps it above the next button, whose top
        // edge is at -300.
        page.SetAnchoredPosition({0.0f, 80.0f});
        Parts::Label(page.transform(), "Title", layout.helpPages[i].title, 56, kGold, {780.0f, 90.0f},
                     {0.0f, 220.0f});
        Parts::Label(page.transform(), "Text", layout.helpPages[i].text, 36, kWhite, {760.0f, 360.0f},
                     {0.0f, -40.0f});
        page.gameObject().SetActive(false);
        help._pages.push_back({{&page.gameObject()}});
    }
    Button& next = NamedButton(card.transform(), "HelpNext", layout.nextButtonText, {360.0f, 120.0f},
                               {0.0f, -360.0f}, {0.2f, 0.68f, 0.3f, 1.0f});
    help._nextButton = &next;
    // The label is a child object of the button. If it isn't found, _nextButtonText is left as it
    // was.
    if (engine::Transform* text = next.transform().Find("Text")) {
        help._nextButtonText = text->gameObject().GetComponent<Text>();
    }
    help._closeButton = &NamedButton(card.transform(), "HelpClose", "X", {100.0f, 100.0f}, {370.0f, 390.0f},
                                     {0.8f, 0.25f, 0.25f, 1.0f});
    // Both captions are kept because the one button serves the pages in between and the last page.
    // It is created with the first of them.
    help._nextButtonPageText = layout.nextButtonText;
    help._nextButtonLastPageText = layout.nextButtonLastPageText;
    shade.gameObject().SetActive(false);
    panel._helpPanel = &help;
}

}  // namespace

namespace {

// Fills an object as one book cell. The closed look is the image on the root itself, which is also
// the button's graphic, and the open look is a child that starts inactive. The slot's config isn't
// set here, so whoever makes the slot has to supply it.
SpellBookSlot& BuildSlot(engine::GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta(kCell);
    Image& closed = root.AddComponent<Image>();
    closed.SetSprite(UiSprites::kRoundedOutline);
    closed.SetColor(kClosed);
    Button& button = root.AddComponent<Button>();
    button.SetTargetGraphic(&closed);
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    auto& slot = root.AddComponent<SpellBookSlot>();
    slot._canvasGroup = &group;
    slot._button = &button;
    slot._closedBg = &closed;

    RectTransform& openRect = UiFactory::CreateRect(root.transform(), "Open", kCell);
    engine::Transform& o = openRect.transform();
    slot._openGo = &openRect.gameObject();
    // 222 x 292, which leaves 4 of the root's outline visible on each side.
    slot._enabledBg = &Parts::Picture(o, "Background", UiSprites::kRoundedPanel, kWhite,
                                      kCell - glm::vec2(8.0f), {0.0f, 0.0f});
    slot._spellIcon = &Parts::Picture(o, "Icon", UiSprites::kCircle, kWhite, {130.0f, 130.0f}, {0.0f, 40.0f});
    slot._cubeImg = &Parts::Picture(o, "Die", UiSprites::kCircle, kWhite, {50.0f, 50.0f}, {80.0f, 115.0f});
    // The name ends at -95, exactly where the star background begins (-118 + 23), so making either
    // taller makes them overlap.
    slot._abilityNameText =
        &Parts::Label(o, "Name", "", 26, kWhite, {kCell.x - 16.0f, 60.0f}, {0.0f, -65.0f});
    slot._starsBg = &Parts::Picture(o, "StarsBg", UiSprites::kRoundedPanel, {0.1f, 0.08f, 0.16f, 0.9f},
                                    {200.0f, 46.0f}, {0.0f, -118.0f});
    // 5 * 38 = 190 fits the 200-wide background, which is created first so that it lies behind the
    // stars.
    slot._starsContainer = &Stars(o, "Stars", 38.0f, {0.0f, -118.0f});
    openRect.gameObject().SetActive(false);
    return slot;
}

}  // namespace

// The lambda drops the reference BuildSlot returns; the caller reaches the slot through the typed
// template.
engine::TemplateRef<SpellBookSlot> SpellBookPanelTemplateBuilder::SlotTemplate() {
    return engine::Template(kSlotName, [](engine::GameObject& root) { BuildSlot(root); });
}

// The layout is captured by value, so the builder lambda stays valid when the caller's layout is
// gone.
engine::TemplateRef<SpellBookPanel> SpellBookPanelTemplateBuilder::Build(const SpellBookLayout& layout) {
    return engine::Template(kName, [layout](engine::GameObject& root) {
        // Switched off before any component is added. "Dynamic" below has its own switch, so both
        // must be turned on before the book is seen.
        root.SetActive(false);
        Parts::Stretch(RectTransform::Of(root));
        RectTransform& dynamicRect = UiFactory::CreateStretched(root.transform(), "Dynamic");
        Canvas& dynamicCanvas = dynamicRect.gameObject().AddComponent<Canvas>();
        dynamicRect.gameObject().SetActive(false);
        engine::Transform& dynamic = dynamicRect.transform();

        auto& panel = root.AddComponent<SpellBookPanel>();
        panel.SetCanvases(&dynamicCanvas);
        // Set before BuildOpenPanel, which hands the address of this field to its two slots.
        panel._skillBookSlotConfig = layout.slotConfig;

        Image& page = UiFactory::CreateImage(dynamic, "Page", UiSprites::kSquare, {0.09f, 0.07f, 0.14f, 1.0f},
                                             {100.0f, 100.0f});
        Parts::Stretch(page.rectTransform());
        Parts::Label(dynamic, "Title", layout.title, 72, kGold, {700.0f, 110.0f}, {0.0f, 820.0f});
        Button& help = NamedButton(dynamic, "Help", "?", {110.0f, 110.0f}, {-440.0f, 820.0f},
                                   {0.25f, 0.55f, 0.95f, 1.0f});
        panel._helpButton = &help;
        Parts::Picture(dynamic, "GemIcon", std::string(UiSprites::kIconPrefix) + "gem",
                       {0.4f, 0.85f, 1.0f, 1.0f}, {64.0f, 64.0f}, {330.0f, 820.0f});
        panel._currencyText =
            &Parts::Label(dynamic, "Gems", "0", 48, kWhite, {180.0f, 70.0f}, {440.0f, 820.0f});

        // The grid: a masked viewport over a content of four columns that grows with its cells. It and the
        // offers below it end above the lobby's tab bar (the bottom 220 of the screen).
        Image& frame = Parts::Picture(dynamic, "Slots", UiSprites::kSquare, {0.0f, 0.0f, 0.0f, 0.2f},
                                      {1000.0f, 1140.0f}, {0.0f, 140.0f});
        // Drags that start in the gaps between cells need a graphic here that takes touches.
        frame.SetRaycastTarget(true);
        RectTransform& viewport = UiFactory::CreateStretched(frame.transform(), "Viewport");
        viewport.gameObject().AddComponent<Image>().SetColor(kWhite);
        // The mask clips to the shape of the image added just before it. Hiding the mask graphic
        // removes the white fill but keeps the clipping.
        viewport.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
        RectTransform& content = UiFactory::CreateRect(viewport.transform(), "Content", {1000.0f, 1300.0f});
        // Anchored along the viewport's top edge with the pivot at the top centre, so extra rows
        // extend the content downwards and the first row stays in place.
        content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        // With the horizontal anchors apart, x is added to the viewport's width: 0 gives 1000,
        // while the earlier 1000 would give 2000. The vertical anchors coincide, so y is the
        // height itself.
        content.SetSizeDelta({0.0f, 1300.0f});
        content.SetAnchoredPosition({0.0f, 0.0f});
        auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
        grid.SetCellSize(kCell);
        grid.SetSpacing({16.0f, 16.0f});
        grid.SetConstraint(GridConstraint::FixedColumnCount);
        grid.SetConstraintCount(4);
        grid.SetChildAlignment(TextAnchor::UpperCenter);
        // Replaces the starting height of 1300 by what the grid needs. Ten cells make three rows,
        // so 3 * 300 + 2 * 16 = 932, which is less than the 1140 of the frame.
        content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        ScrollRect& scroll = frame.gameObject().AddComponent<ScrollRect>();
        scroll.SetContent(&content);
        scroll.SetViewport(&viewport);
        scroll.SetHorizontal(false);
        scroll.SetVertical(true);
        panel._scrollRect = &scroll;
        // Left empty here; cells made from SlotTemplate belong under it.
        panel._slotsContainer = &content;

        // The two offers at the bottom.
        Button& buy = NamedButton(dynamic, "Buy", layout.buyLabel, {420.0f, 150.0f}, {-230.0f, -560.0f},
                                  {0.2f, 0.68f, 0.3f, 1.0f});
        // Moves the caption up from the centre to make room for the gem and the cost at -35.
        if (engine::Transform* text = buy.transform().Find("Text")) {
            RectTransform::Of(text->gameObject()).SetAnchoredPosition({0.0f, 25.0f});
        }
        auto& buyer = buy.gameObject().AddComponent<Velto::Runeclash::UI::BuyRandomSpellButton>();
        buyer._button = &buy;
        buyer._canvasGroup = &buy.gameObject().AddComponent<CanvasGroup>();
        Parts::Picture(buy.transform(), "CostGem", std::string(UiSprites::kIconPrefix) + "gem",
                       {0.4f, 0.85f, 1.0f, 1.0f}, {44.0f, 44.0f}, {-60.0f, -35.0f});
        buyer._costText =
            &Parts::Label(buy.transform(), "Cost", "", 40, kWhite, {160.0f, 56.0f}, {30.0f, -35.0f});
        panel._buyButton = &buyer;

        Button& free = NamedButton(dynamic, "FreeSkill", layout.freeLabel, {420.0f, 150.0f},
                                   {230.0f, -560.0f}, {0.95f, 0.6f, 0.15f, 1.0f});
        auto& reward = free.gameObject().AddComponent<Velto::Runeclash::UI::RewardButton>();
        reward._button = &free;
        RectTransform& ready = UiFactory::CreateRect(free.transform(), "Ready", {420.0f, 150.0f});
        reward._readyView = &ready.gameObject().AddComponent<Velto::Runeclash::UI::RewardButtonView>();
        panel._rewardSkillButton = &reward;

        // The windows come last so that they lie above the page, the grid and the offers.
        BuildInfo(dynamic, panel);
        BuildOpenPanel(dynamic, panel, layout);
        // Only possible now, since BuildOpenPanel is what fills _openSkillPanel.
        buyer._openSkillPanel = panel._openSkillPanel;
        BuildHelp(dynamic, panel, layout);
    });
}

// Makes a template from this layout and instantiates it at once. The book comes back hidden, so
// the caller has to show it.
SpellBookPanel& SpellBookPanelTemplateBuilder::BuildUnder(engine::Transform& parent,
                                                          const SpellBookLayout& layout) {
    return engine::Instantiate(Build(layout), &parent);
}
