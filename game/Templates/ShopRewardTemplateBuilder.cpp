/*
 * Builds two purchase screens under the shell as inactive object trees, makes the template for a
 * revealed card, and ties the screens to the UI handler. The work comes in two stages: BuildUnder
 * creates the trees and fills in each panel's own pointers, then Link finds the panels again by
 * name and sets what reaches outside them. Link therefore needs BuildUnder to have run on the same
 * shell, and the handler's spell book panel to be set if the cards are to get its slot config.
 * Names are the only tie between the stages, so a child's name and its lookup must change
 * together.
 */
#include "game/Templates/ShopRewardTemplateBuilder.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HoldFeedback.h"
#include "engine/ui/Image.h"
#include "engine/ui/PositionFeedback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RotationFeedback.h"
#include "engine/ui/ScaleFeedback.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/Sounds/ButtonClickSound.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/Shop/CardPack.h"
#include "game/UI/Shop/InAppRewardCellView.h"
#include "game/UI/Shop/InAppsRewardPanel.h"
#include "game/UI/Shop/SkillCardPackController.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/SpellBook/SpellBookSlotStarsContainer.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/UIHandler.h"

namespace {

using namespace engine::ui;
using Parts = UiTemplateParts;
using Velto::Runeclash::UI::CardPack;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
// An alpha of 0.88 lets about an eighth of the screen behind show through.
constexpr glm::vec4 kShade{0.03f, 0.02f, 0.08f, 0.88f};
constexpr glm::vec4 kLineColor{0.18f, 0.16f, 0.34f, 1.0f};
constexpr glm::vec4 kBackColor{0.45f, 0.22f, 0.7f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.68f, 0.3f, 1.0f};
constexpr glm::vec4 kBlue{0.25f, 0.45f, 0.9f, 1.0f};
// Sets both the width of the star row and the number of pictures in it, so the two can't drift
// apart.
constexpr int kStars = 5;

// A full-screen shade that takes the touches meant for what lies behind.
void Shade(engine::Transform& parent) {
    // The 100 x 100 size is only a starting value; the stretch below makes the shade fill its
    // parent.
    Image& back = UiFactory::CreateImage(parent, "Shade", UiSprites::kSquare, kShade, {100.0f, 100.0f});
    Parts::Stretch(back.rectTransform());
}

// Gives the buttons of both screens one size and one click sound. The returned reference lets the
// caller store the button's address in its panel.
Button& NamedButton(engine::Transform& parent, const std::string& name, const std::string& label,
                    glm::vec2 position, const glm::vec4& color) {
    Button& button = UiFactory::CreateButton(parent, name, label, {460.0f, 150.0f}, color);
    Parts::Place(button, position);
    button.gameObject().AddComponent<Velto::Runeclash::Sounds::ButtonClickSound>();
    return button;
}

Velto::Runeclash::UI::InAppRewardCellView& Line(engine::Transform& parent, int index) {
    RectTransform& rect = UiFactory::CreateRect(
        parent, "Line" + std::to_string(index + 1),
        {ShopRewardTemplateBuilder::kLineWidth, ShopRewardTemplateBuilder::kLineHeight});
    rect.SetAnchoredPosition(
        {0.0f, ShopRewardTemplateBuilder::kFirstLineY - ShopRewardTemplateBuilder::kLineStep * index});
    engine::Transform& t = rect.transform();
    Image& back = Parts::Picture(
        t, "Back", UiSprites::kRoundedPanel, kLineColor,
        {ShopRewardTemplateBuilder::kLineWidth, ShopRewardTemplateBuilder::kLineHeight}, {0.0f, 0.0f});
    (void)back;
    auto& cell = rect.gameObject().AddComponent<Velto::Runeclash::UI::InAppRewardCellView>();
    // Placed from the line's left edge: -380 + 90 = -290, so the 110-wide icon spans -345 to -235.
    // The count box spans -180 to 300, which keeps the two apart. A change to kLineWidth moves the
    // icon but not the count.
    cell._rewardIcon = &Parts::Picture(t, "Icon", UiSprites::kRoundedPanel, kWhite, {110.0f, 110.0f},
                                       {-ShopRewardTemplateBuilder::kLineWidth * 0.5f + 90.0f, 0.0f});
    Text& count = Parts::Caption(t, "Count", "", 72, kGold, {480.0f, 110.0f}, {60.0f, 0.0f});
    cell._count = &count;
    // Covers the whole line, and starts both inactive and with zero alpha, so a fresh line shows
    // no flash.
    Image& flash = Parts::Picture(
        t, "Flash", UiSprites::kRoundedPanel, {1.0f, 1.0f, 1.0f, 0.0f},
        {ShopRewardTemplateBuilder::kLineWidth, ShopRewardTemplateBuilder::kLineHeight}, {0.0f, 0.0f});
    cell._whiteFill = &flash;
    flash.gameObject().SetActive(false);
    cell._duration = 0.2f;
    // Each line starts hidden with an empty count, so a purchase with fewer rewards than kLines
    // need not show blank rows.
    rect.gameObject().SetActive(false);
    return cell;
}

void BuildReward(engine::Transform& shell) {
    RectTransform& rect = UiFactory::CreateStretched(shell, ShopRewardTemplateBuilder::kRewardName);
    rect.gameObject().SetActive(false);
    engine::Transform& t = rect.transform();
    Shade(t);
    Parts::Caption(t, "Title", "PURCHASED", 84, kGold, {1000.0f, 140.0f}, {0.0f, 560.0f});
    auto& panel = rect.gameObject().AddComponent<Velto::Runeclash::UI::InAppsRewardPanel>();
    // The views are stored from top to bottom, so position i in the list is the line named i + 1.
    for (int i = 0; i < ShopRewardTemplateBuilder::kLines; ++i) {
        panel._cellViews.emplace_back(&Line(t, i));
    }
    panel._continueButton =
        &NamedButton(t, ShopRewardTemplateBuilder::kContinueName, "Continue", {0.0f, -520.0f}, kGreen);
}

// Uses two levels: the root carries the controller, and the window below it holds everything
// visible. Both start inactive, so both must be activated before the player sees anything. The
// controller keeps the window's object to switch it apart from its own.
void BuildPacks(engine::Transform& shell) {
    RectTransform& rect = UiFactory::CreateStretched(shell, ShopRewardTemplateBuilder::kPacksName);
    rect.gameObject().SetActive(false);
    RectTransform& window =
        UiFactory::CreateStretched(rect.transform(), ShopRewardTemplateBuilder::kWindowName);
    engine::Transform& w = window.transform();
    Shade(w);
    Parts::Caption(w, "Title", "NEW SPELLS", 84, kGold, {1000.0f, 140.0f}, {0.0f, 620.0f});
    RectTransform& cards = UiFactory::CreateRect(w, ShopRewardTemplateBuilder::kCardsName, {1040.0f, 560.0f});
    cards.SetAnchoredPosition({0.0f, 120.0f});
    // Five columns take 5 x 190 + 4 x 14 = 1006 of the 1040 width, and two rows take 2 x 260 + 24
    // = 544 of the 560 height. Ten cards fit this way; a wider card, a larger gap or a third row
    // would run over the area.
    auto& grid = cards.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({ShopRewardTemplateBuilder::kCardWidth, ShopRewardTemplateBuilder::kCardHeight});
    grid.SetSpacing({14.0f, 24.0f});
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(5);
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
    auto& panel = rect.gameObject().AddComponent<Velto::Runeclash::UI::SkillCardPackController>();
    panel._windowContainer = &window.gameObject();
    panel._containerCard = &cards.transform();
    // "Open" and "Close" have the same size and place, so they cover each other when both are
    // active.
    panel._buttonOpenCard =
        &NamedButton(w, ShopRewardTemplateBuilder::kOpenName, "Open", {0.0f, -420.0f}, kGreen);
    panel._buttonCloseWindow =
        &NamedButton(w, ShopRewardTemplateBuilder::kCloseName, "Close", {0.0f, -420.0f}, kBlue);
    window.gameObject().SetActive(false);
}

Velto::Runeclash::UI::SpellBookSlotStarsContainer& Stars(engine::Transform& parent, float star,
                                                         glm::vec2 at) {
    RectTransform& row = UiFactory::CreateRect(parent, "Stars", {star * kStars, star});
    row.SetAnchoredPosition(at);
    auto& stars = row.gameObject().AddComponent<Velto::Runeclash::UI::SpellBookSlotStarsContainer>();
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on its own middle: with a star of 32 the offsets are -64, -32, 0, 32 and
        // 64. Each picture takes nine tenths of its step, which leaves a small gap between stars.
        const float x = (static_cast<float>(i) - (kStars - 1) * 0.5f) * star;
        stars._stars.emplace_back(&Parts::Picture(row.transform(), "Star" + std::to_string(i + 1),
                                                  std::string(UiSprites::kIconPrefix) + "star", kGold,
                                                  {star * 0.9f, star * 0.9f}, {x, 0.0f}));
    }
    return stars;
}

// Fills the card's root object with its pictures, texts and animation sequence. The config pointer
// is stored as given, null included.
void BuildCard(engine::GameObject& root, const Velto::Velto_Runeclash::Skills::SkillBookSlotConfig* config) {
    const glm::vec2 size{ShopRewardTemplateBuilder::kCardWidth, ShopRewardTemplateBuilder::kCardHeight};
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta(size);
    auto& card = root.AddComponent<CardPack>();
    card._slotConfig = config;

    // The body moves and turns; the root keeps the card's place in the grid.
    RectTransform& body = UiFactory::CreateRect(root.transform(), "Body", size);
    // The body starts 1100 units below its place in the grid, which is where the fly-in begins.
    body.SetAnchoredPosition({0.0f, -1100.0f});
    Image& back =
        Parts::Picture(body.transform(), "Back", UiSprites::kRoundedPanel, kBackColor, size, {0.0f, 0.0f});
    Parts::Caption(back.transform(), "Mark", "?", 120, kWhite, size, {0.0f, 0.0f});

    // The front is a child of the body, so turning the body turns both faces. Its own half turn
    // and the body's add up to a full one, which keeps the name and icons from reading mirrored.
    RectTransform& front = UiFactory::CreateRect(body.transform(), "Front", size);
    // Turned half round: it faces the player once the body has turned.
    front.transform().SetLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
    engine::Transform& f = front.transform();
    card._enabledBg = &Parts::Picture(f, "Background", UiSprites::kRoundedPanel, kWhite, size, {0.0f, 0.0f});
    card._spellIcon = &Parts::Picture(f, "Icon", UiSprites::kCircle, kWhite, {120.0f, 120.0f}, {0.0f, 45.0f});
    card._cubeImg = &Parts::Picture(f, "Die", UiSprites::kCircle, kWhite, {44.0f, 44.0f}, {65.0f, 100.0f});
    card._abilityNameText =
        &Parts::Caption(f, "Name", "", 24, kWhite, {size.x - 12.0f, 50.0f}, {0.0f, -45.0f});
    // At 170 wide it leaves 5 units on either side of the 160-wide star row, which shares its
    // centre.
    card._starsBg = &Parts::Picture(f, "StarsBg", UiSprites::kRoundedPanel, {0.1f, 0.08f, 0.16f, 0.9f},
                                    {170.0f, 40.0f}, {0.0f, -100.0f});
    card._spellBookSlotStars = &Stars(f, 32.0f, {0.0f, -100.0f});

    // The order of the Add calls is the order of the sequence, with the holds parting its three
    // stages. The player owns each feedback; the returned references serve to set it up after the
    // pointer has been moved in.
    auto& player = root.AddComponent<FeedbackPlayer>();
    card._feedbackPlayer = &player;
    // Into the window.
    auto& grow = player.Add(std::make_unique<ScaleFeedback>(&root.transform()));
    grow.duration = 0.3f;
    auto& flyIn = player.Add(std::make_unique<PositionFeedback>(&body.transform(), &root.transform()));
    flyIn.duration = 0.3f;
    player.Add(std::make_unique<HoldFeedback>());
    // Turned over.
    auto& turn = player.Add(std::make_unique<RotationFeedback>(&body.transform()));
    turn.duration = 0.35f;
    player.Add(std::make_unique<HoldFeedback>());
    // To the spell book (the shrink first, so that the move lands on the target at the new scale).
    auto& shrink = player.Add(std::make_unique<ScaleFeedback>(&root.transform()));
    // Runs from full size down to a fifth, so a 190 x 260 card ends at 38 x 52.
    shrink.RemapZero = 1.0f;
    shrink.RemapOne = 0.2f;
    shrink.duration = 0.4f;
    // Unlike the fly-in, this move gets no second transform here. The label tells it apart from
    // the other position feedback, so its target can be set later.
    auto& flyOut = player.Add(std::make_unique<PositionFeedback>(&body.transform()));
    flyOut.label = CardPack::kMoveLabel;
    flyOut.duration = 0.4f;
}

template <class T>
T& Required(engine::GameObject& shell, const std::string& name) {
    // A missing child and a child without the component end in the same exception, so callers can
    // use the result without a null check.
    engine::Transform* child = shell.transform().Find(name);
    T* component = child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
    if (component == nullptr) {
        throw std::logic_error("the shell has no '" + name + "'");
    }
    return *component;
}

}  // namespace

void ShopRewardTemplateBuilder::BuildUnder(engine::Transform& shell) {
    BuildReward(shell);
    BuildPacks(shell);
}

// The template captures the pointer, not a copy of the config, so the config must outlive the
// template.
engine::TemplateRef<CardPack> ShopRewardTemplateBuilder::CardTemplate(
    const Velto::Velto_Runeclash::Skills::SkillBookSlotConfig* slotConfig) {
    return engine::Template(kCardName,
                            [slotConfig](engine::GameObject& root) { BuildCard(root, slotConfig); });
}

void ShopRewardTemplateBuilder::Link(engine::GameObject& shell, Velto::Runeclash::UI::UIHandler& handler) {
    using namespace Velto::Runeclash::UI;
    // Both lookups come before any assignment, so a missing screen throws while the panels and the
    // handler are still unchanged.
    auto& reward = Required<InAppsRewardPanel>(shell, kRewardName);
    auto& packs = Required<SkillCardPackController>(shell, kPacksName);
    reward._uiHandler = &handler;
    reward._skillCardPackController = &packs;
    packs._uiHandler = &handler;
    // The tab bar is optional here: without a "Switcher" child the field keeps its value, and a
    // child without the component sets it to null.
    if (engine::Transform* switcher = shell.transform().Find("Switcher")) {
        packs._panelSwitcher = switcher->gameObject().GetComponent<PanelSwitcher>();
    }
    // The config lives inside the spell book panel, so that panel must stay alive while the card
    // template is in use. Without a panel the cards get a null config.
    const SpellBookPanel* book = handler._spellBookPanel.Get();
    packs._defaultCard = CardTemplate(book != nullptr ? &book->_skillBookSlotConfig : nullptr);
    // The default card is also entered under its own name, so a lookup by kCardName gives the same
    // template.
    packs._cardTemplates[kCardName] = packs._defaultCard;
    // Appended without a check for duplicates: a second Link with the same handler would list both
    // screens twice.
    handler._panels.emplace_back(&reward);
    handler._panels.emplace_back(&packs);
}
