/*
 * Builds the game's UI shell as a template and later connects the built tree to a UIHandler. Build
 * only captures its options; the tree is made when the template runs on a root object, and the
 * order of creation there decides what is drawn over what. Link then finds the parts again by
 * child name, so the names the builders use are the contract between the two. The tab screens are
 * optional as a group, and Link learns from the tree itself whether they were built. In the tab
 * bar, the switcher holds the size changer and both hold the tabs.
 */
#include "game/Templates/ShellTemplateBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/Templates/EndRewardTemplateBuilder.h"
#include "game/Templates/EraChangeTemplateBuilder.h"
#include "game/Templates/LobbyTemplateBuilder.h"
#include "game/Templates/RoundEndPanelTemplateBuilder.h"
#include "game/Templates/SettingsTemplateBuilder.h"
#include "game/Templates/ShopPanelTemplateBuilder.h"
#include "game/Templates/ShopRewardTemplateBuilder.h"
#include "game/Templates/UpgradePanelTemplateBuilder.h"
#include "game/UI/Element/SettingsButtonWidget.h"
#include "game/UI/EndReward/BattleEndRewardPanel.h"
#include "game/UI/EndReward/ExpViewPanel.h"
#include "game/UI/Placeholders/PlaceholderPanel.h"
#include "game/UI/Settings/SettingsPanel.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/StartPanel/StartPanel.h"
#include "game/UI/Switcher/ContainedButton.h"
#include "game/UI/Switcher/ContainerButtonSizeChanger.h"
#include "game/UI/Switcher/PanelSwitcher.h"
#include "game/UI/Switcher/SwitcherPanelButton.h"
#include "game/UI/TowerPanel.h"
#include "game/UI/TransitionAge/TransitionAge.h"
#include "game/UI/UIHandler.h"
#include "game/UI/Upgrade/UpgradePanel.h"

namespace {

using namespace engine::ui;
using Velto::Runeclash::UI::BasePanel;
using Velto::Runeclash::UI::PlaceholderPanel;
using Velto::Runeclash::UI::UIPanels;
using Step = PlaceholderPanel::ContinueStep;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kBarColor{0.10f, 0.12f, 0.22f, 0.96f};
constexpr glm::vec4 kTabColor{0.30f, 0.52f, 0.95f, 1.0f};
constexpr glm::vec4 kLockColor{0.42f, 0.42f, 0.48f, 1.0f};
constexpr glm::vec4 kBadgeColor{0.95f, 0.22f, 0.2f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.68f, 0.3f, 1.0f};
// Indexed by tab kind, like the names and icons in the header; all three must stay in the same
// order, or a tab would show another one's label.
constexpr std::array<const char*, 5> kTabLabels = {"Tower", "Spells", "Battle", "Upgrade", "Shop"};

// With anchors on the parent's opposite corners the size delta is a difference from the parent's
// size, so zero means exactly as large, and the rectangle follows when the parent resizes.
void Stretch(RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

Text& Title(engine::Transform& parent, const std::string& text, glm::vec2 position) {
    Text& title = UiFactory::CreateText(parent, "Title", text, 84, kGold, {1000.0f, 140.0f});
    title.SetAlignment(TextAnchor::MiddleCenter);
    title.SetRaycastTarget(false);
    RectTransform::Of(title.gameObject()).SetAnchoredPosition(position);
    return title;
}

// A hidden full-screen stand-in: a shade that takes the touches meant for what lies behind, a title and,
// for a continue step, its button.
[[maybe_unused]] PlaceholderPanel& Screen(engine::Transform& parent, const std::string& name, UIPanels type,
                                          const std::string& title, Step step, float shade,
                                          const std::string& buttonName = ShellTemplateBuilder::kContinueName,
                                          const std::string& buttonLabel = "Continue") {
    RectTransform& rect = UiFactory::CreateStretched(parent, name);
    rect.gameObject().SetActive(false);
    Image& back = UiFactory::CreateImage(rect.transform(), "Shade", UiSprites::kSquare,
                                         {0.03f, 0.02f, 0.08f, shade}, {100.0f, 100.0f});
    Stretch(back.rectTransform());
    Title(rect.transform(), title, {0.0f, 420.0f});
    auto& panel = rect.gameObject().AddComponent<PlaceholderPanel>();
    panel._type = type;
    panel._continueStep = step;
    if (step != Step::None) {
        Button& button =
            UiFactory::CreateButton(rect.transform(), buttonName, buttonLabel, {460.0f, 150.0f}, kGreen);
        RectTransform::Of(button.gameObject()).SetAnchoredPosition({0.0f, -420.0f});
        panel._continueButton = &button;
    }
    return panel;
}

template <class T>
T& TitledScreen(engine::Transform& parent, const std::string& name, const std::string& title) {
    RectTransform& rect = UiFactory::CreateStretched(parent, name);
    rect.gameObject().SetActive(false);
    Image& back = UiFactory::CreateImage(rect.transform(), "Shade", UiSprites::kSquare,
                                         {0.05f, 0.06f, 0.14f, 0.9f}, {100.0f, 100.0f});
    Stretch(back.rectTransform());
    Title(rect.transform(), title, {0.0f, 420.0f});
    return rect.gameObject().AddComponent<T>();
}

// Makes one tab and enters it in both owners: the switcher by index, the size changer by
// appending. The index must lie in 0..4, as it picks from five-entry arrays.
void BuildTab(engine::Transform& row, int index, Velto::Runeclash::UI::PanelSwitcher& switcher,
              Velto::Runeclash::UI::ContainerButtonSizeChanger& changer) {
    using Velto::Runeclash::UI::SwitcherButtonType;
    using Velto::Runeclash::UI::SwitcherPanelButton;
    // The battle tab starts as the current one: it gets the enabled background here and becomes
    // the changer's start button at the end.
    const bool current = index == static_cast<int>(SwitcherButtonType::Battle);
    // The height of 0 is only a start, as the row's layout sets the tabs' heights; the width is
    // left alone by the layout, so the size changer can alter it.
    Image& background = UiFactory::CreateImage(
        row, ShellTemplateBuilder::kTabNames[static_cast<std::size_t>(index)],
        current ? ShellTemplateBuilder::kEnableBackSprite : ShellTemplateBuilder::kDisableBackSprite,
        kTabColor, {ShellTemplateBuilder::kDefaultTabWidth, 0.0f});
    engine::GameObject& tab = background.gameObject();
    Button& button = tab.AddComponent<Button>();
    button.SetTargetGraphic(&background);
    // A tab shows its state by its background and icon, not by the button's dimming.
    button.SetDisabledColor(kWhite);
    tab.AddComponent<Velto::Runeclash::UI::ContainedButton>();

    Image& icon = UiFactory::CreateImage(tab.transform(), "Icon",
                                         ShellTemplateBuilder::kIconSprites[static_cast<std::size_t>(index)],
                                         kWhite, {112.0f, 112.0f});
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    RectTransform& iconRect = icon.rectTransform();
    iconRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    iconRect.SetAnchoredPosition({0.0f, -87.5f});

    Text& label = UiFactory::CreateText(tab.transform(), "Label", kTabLabels[static_cast<std::size_t>(index)],
                                        34, kWhite, {200.0f, 50.0f});
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    RectTransform& labelRect = RectTransform::Of(label.gameObject());
    labelRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    labelRect.SetAnchoredPosition({0.0f, 40.0f});
    label.gameObject().SetActive(false);

    Image& badge =
        UiFactory::CreateImage(tab.transform(), "Badge", UiSprites::kCircle, kBadgeColor, {36.0f, 36.0f});
    badge.SetRaycastTarget(false);
    RectTransform& badgeRect = badge.rectTransform();
    // Tied to the top right corner, so the badge moves along with the edge when the tab widens
    // from 130 to 200.
    badgeRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    badgeRect.SetAnchoredPosition({-26.0f, -26.0f});
    badge.gameObject().SetActive(false);

    auto& panelButton = tab.AddComponent<SwitcherPanelButton>();
    // A plain cast, so the numbering of SwitcherButtonType has to match the tab order from left to
    // right.
    panelButton._type = static_cast<SwitcherButtonType>(index);
    panelButton._left = index == 0;
    // The literal 4 is the last index of five tabs and would have to change with their number. The
    // three tabs between the ends get neither flag.
    panelButton._right = index == 4;
    panelButton._button = &button;
    panelButton._background = &background;
    panelButton._icon = &icon;
    panelButton._upgradeIndicators.emplace_back(&badge.gameObject());
    panelButton._enableBackSprite = ShellTemplateBuilder::kEnableBackSprite;
    panelButton._disableBackSprite = ShellTemplateBuilder::kDisableBackSprite;
    panelButton._bigIconSprite = ShellTemplateBuilder::kIconSprites[static_cast<std::size_t>(index)];
    panelButton._smallIconSprite = ShellTemplateBuilder::kIconSprites[static_cast<std::size_t>(index)];
    panelButton._lockSprite = ShellTemplateBuilder::kLockSprite;
    panelButton._text = &label;
    panelButton._lockColor = kLockColor;
    panelButton._unlockColor = kWhite;
    switcher._panelButtons[static_cast<std::size_t>(index)] = &panelButton;
    changer._buttons.emplace_back(tab.GetComponent<Velto::Runeclash::UI::ContainedButton>());
    if (current) {
        changer._startButton = tab.GetComponent<Velto::Runeclash::UI::ContainedButton>();
    }
}

// Makes the bar and its tabs. The bar is pinned to the bottom: its anchors span the parent's
// width, and with the pivot on its lower edge the height of 220 extends upwards.
void BuildSwitcher(engine::Transform& parent, bool layOutAtStart) {
    using Velto::Runeclash::UI::PanelSwitcher;
    RectTransform& rect = UiFactory::CreateRect(parent, ShellTemplateBuilder::kSwitcherName,
                                                {0.0f, ShellTemplateBuilder::kBarHeight});
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    Image& back =
        UiFactory::CreateImage(rect.transform(), "Back", UiSprites::kSquare, kBarColor, {100.0f, 100.0f});
    Stretch(back.rectTransform());

    RectTransform& row = UiFactory::CreateStretched(rect.transform(), ShellTemplateBuilder::kRowName);
    auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // Widths belong to the size changer and heights to the layout: were the layout to control
    // widths too, it would overwrite the 130 and 200 the changer gives the tabs.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(true);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(true);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetSpacing(0.0f);
    auto& changer = row.gameObject().AddComponent<Velto::Runeclash::UI::ContainerButtonSizeChanger>();
    changer._defaultSize = {ShellTemplateBuilder::kDefaultTabWidth, 0.0f};
    changer._clickedSize = {ShellTemplateBuilder::kClickedTabWidth, 0.0f};
    changer._layOutAtStart = layOutAtStart;

    auto& switcher = rect.gameObject().AddComponent<PanelSwitcher>();
    switcher._layoutGroup = &layout;
    switcher._containerButtonSizeChanger = &changer;
    // Rising order does double duty: it places the tabs from left to right and keeps the changer's
    // list in step with the switcher's array.
    for (int i = 0; i < PanelSwitcher::kTabCount; ++i) {
        BuildTab(row.transform(), i, switcher, changer);
    }
}

// Pinned to the top left corner, where the negative y offset leads down into the screen. The
// widget receives the image along with both sprite names, so it has at hand what a change of
// picture needs.
void BuildSettingsButton(engine::Transform& parent) {
    Image& back =
        UiFactory::CreateImage(parent, ShellTemplateBuilder::kSettingsButtonName,
                               ShellTemplateBuilder::kSettingsDefaultSprite, kWhite, {120.0f, 120.0f});
    RectTransform& rect = back.rectTransform();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetAnchoredPosition({100.0f, -120.0f});
    Button& button = back.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&back);
    auto& widget = back.gameObject().AddComponent<Velto::Runeclash::UI::SettingsButtonWidget>();
    widget._btn = &button;
    widget._back = &back;
    widget._defaultSprite = ShellTemplateBuilder::kSettingsDefaultSprite;
    widget._pauseSprite = ShellTemplateBuilder::kSettingsPauseSprite;
}

// Null covers two cases that look alike to the caller: no child of that name, or a child without a
// T.
template <class T>
T* Optional(engine::GameObject& shell, const std::string& name) {
    engine::Transform* child = shell.transform().Find(name);
    return child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
}

// Turns either null case into an exception naming the child, so a renamed or left out part stops
// the linking at once rather than leaving an empty link behind.
template <class T>
T& Required(engine::GameObject& shell, const std::string& name) {
    T* component = Optional<T>(shell, name);
    if (component == nullptr) {
        throw std::logic_error("the shell has no '" + name + "'");
    }
    return *component;
}

}  // namespace

// The layout is captured by value, so the template can still be run after the caller's layout,
// perhaps a temporary, is gone.
engine::Template ShellTemplateBuilder::Build(const EraScreensLayout& layout, bool tabScreens) {
    return engine::Template(kName, [layout, tabScreens](engine::GameObject& root) {
        RectTransform& rootRect = RectTransform::Of(root);
        Stretch(rootRect);
        engine::Transform& t = root.transform();

        LobbyTemplateBuilder::BuildUnder(t, layout);
        // These three are made together or not at all; Link looks only for the tower to tell
        // which.
        if (tabScreens) {
            TitledScreen<Velto::Runeclash::UI::TowerPanel>(t, kTowerName, "Tower");
            UpgradePanelTemplateBuilder::BuildUnder(t);
            ShopPanelTemplateBuilder::BuildUnder(t);
        }
        RoundEndPanelTemplateBuilder::BuildWin(t);
        RoundEndPanelTemplateBuilder::BuildLose(t);
        auto& endReward = EndRewardTemplateBuilder::BuildEndReward(t);
        EraChangeTemplateBuilder::BuildUnder(t, layout);

        // The experience strip at the top.
        EndRewardTemplateBuilder::LinkCounters(endReward, EndRewardTemplateBuilder::BuildExpView(t));

        // The bar and the settings button follow the screens, so the shade of an open screen
        // doesn't cover them.
        BuildSwitcher(t, tabScreens);
        BuildSettingsButton(t);
        ShopRewardTemplateBuilder::BuildUnder(t);

        // Last of all, so the open settings screen covers everything else, the bar and its own
        // button included.
        SettingsTemplateBuilder::BuildUnder(t, layout);
    });
}

// Call it on a tree made by Build's template, once per handler, since each call appends to
// _panels. A missing part throws midway, with the links made so far left in the handler.
void ShellTemplateBuilder::Link(engine::GameObject& shell, Velto::Runeclash::UI::UIHandler& handler) {
    using namespace Velto::Runeclash::UI;
    auto& lobby = Required<StartPanel>(shell, kLobbyName);
    handler._panels.emplace_back(&lobby);
    handler._panels.emplace_back(&Required<BasePanel>(shell, RoundEndPanelTemplateBuilder::kWinName));
    handler._panels.emplace_back(&Required<BasePanel>(shell, RoundEndPanelTemplateBuilder::kLoseName));
    handler._panels.emplace_back(
        &Required<BattleEndRewardPanel>(shell, EndRewardTemplateBuilder::kEndRewardName));
    // The tab screens come all together or not at all (a shell built without them).
    const bool tabScreens = shell.transform().Find(kTowerName) != nullptr;
    if (tabScreens) {
        handler._upgradePanel = &Required<UpgradePanel>(shell, kUpgradeName);
    }
    auto& transitionAge = Required<TransitionAge>(shell, "TransitionAge");
    transitionAge._uiHandler = &handler;
    handler._panels.emplace_back(&transitionAge);
    // The registry's order is lobby, win, lose, end reward, era change, upgrade, spell book, shop,
    // which is why tabScreens is tested more than once. The tower is linked but not registered.
    if (tabScreens) {
        handler._towerPanel = &Required<TowerPanel>(shell, kTowerName);
        handler._shopPanel = &Required<Velto::IAPShop::ShopPanel>(shell, ShopPanelTemplateBuilder::kName);
        handler._panels.emplace_back(handler._upgradePanel.Get());
    }
    // Build makes no spell book. One is registered only if the handler already holds it, so it has
    // to be set before Link is called.
    if (handler._spellBookPanel.Get() != nullptr) {
        handler._panels.emplace_back(handler._spellBookPanel.Get());
    }
    if (tabScreens) {
        handler._panels.emplace_back(handler._shopPanel.Get());
    }
    // Settings and handler point at each other; the panel stays out of _panels and is reached by
    // its own link.
    auto& settings = Required<SettingsPanel>(shell, kSettingsName);
    settings._uiHandler = &handler;
    handler._settingsPanel = &settings;
    handler._expViewPanel = &Required<ExpViewPanel>(shell, EndRewardTemplateBuilder::kExpViewName);
    handler._panelSwitcher = &Required<PanelSwitcher>(shell, kSwitcherName);
    handler._settingsButtonWidget = &Required<SettingsButtonWidget>(shell, kSettingsButtonName);
    ShopRewardTemplateBuilder::Link(shell, handler);
}
