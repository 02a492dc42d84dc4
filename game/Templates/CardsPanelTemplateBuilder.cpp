/*
 * Assembles the card panel's object tree in code and joins its components by writing pointers into
 * their fields. Build makes the shell (root, canvas, title, row, take-all button) and calls
 * MakeCard for each slot; MakeCard in turn calls MakeCell for the small cells in the card's
 * bodies. Parts whose content depends on the offer start switched off or with empty text, and the
 * components wired here fill them later. The pointers refer to objects in the same tree, so an
 * object has to exist before its pointer is stored, which sets the order of the steps.
 */
#include "game/Templates/CardsPanelTemplateBuilder.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleFeedback.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiParticleBurst.h"
#include "engine/ui/UiSprites.h"
#include "game/CoreTutorial/ClickStep.h"
#include "game/Sounds/CardClickSound.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/CardsPanel/CardCell.h"
#include "game/UI/CardsPanel/CardRareElmentsViewer.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/CardsPanel/CellsStorage.h"
#include "game/UI/CardsPanel/StatsViewers/CardHeroViewer.h"
#include "game/UI/CardsPanel/StatsViewers/CardSidesViewer.h"
#include "game/UI/CardsPanel/StatsViewers/CardSkillViewer.h"
#include "game/UI/Element/RawCubeImage.h"
#include "game/UI/Element/RewardButtons/RewardAttemptsButton.h"
#include "game/UI/Element/RewardButtons/RewardButtonView.h"
#include "game/Visual/DiceIconSprites.h"

namespace {

using namespace engine::ui;
using Parts = UiTemplateParts;
using Velto::Runeclash::UI::Card;
using Velto::Runeclash::UI::CardCell;
using Velto::Runeclash::UI::CardsPanel;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Dark text colour for the pale cells and card faces; labels on stronger colours use kWhite or
// kGold.
constexpr glm::vec4 kInk{0.12f, 0.10f, 0.16f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kCardFace{0.97f, 0.95f, 0.90f, 1.0f};

// A cell: background, offset and centred icons, count, "+n" group, and a die preview.
CardCell& MakeCell(engine::Transform& parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                   int id) {
    // The background's own object is the cell: the CardCell component sits on it and everything
    // else is its child.
    Image& background =
        Parts::Picture(parent, name, UiSprites::kRoundedPanel, {0.85f, 0.82f, 0.78f, 1.0f}, size, position);
    engine::Transform& t = background.transform();
    CardCell& cell = background.gameObject().AddComponent<CardCell>();
    cell._background = &background;
    // Inner sizes follow the cell's height and offsets its width. A 150 x 110 cell gets 60.5
    // icons, the offset icon at x = -30 and the count at x = 33, so icon and count sit side by
    // side; the centred icon is for a cell without a count beside it.
    const float icon = size.y * 0.55f;
    cell._iconOffsetted =
        &Parts::Picture(t, "IconOffset", UiSprites::kCircle, kWhite, {icon, icon}, {-size.x * 0.2f, 0.0f});
    cell._iconCentered =
        &Parts::Picture(t, "IconCentre", UiSprites::kCircle, kWhite, {icon, icon}, {0.0f, 0.0f});
    cell._count = &Parts::Label(t, "Count", "", static_cast<int>(size.y * 0.38f), kInk,
                                {size.x * 0.5f, size.y * 0.5f}, {size.x * 0.22f, 0.0f});
    // The badge hangs over the top right corner. In a 110 high cell it is 39.6 tall and centred at
    // 46.2, so its top is at 66, which is 11 above the cell's edge at 55.
    Image& bonus = Parts::Picture(t, "Bonus", UiSprites::kRoundedPanel, {0.2f, 0.65f, 0.25f, 1.0f},
                                  {size.x * 0.5f, size.y * 0.36f}, {size.x * 0.3f, size.y * 0.42f});
    cell._bonusTransform = &bonus.gameObject();
    cell._bonusCount = &Parts::Label(bonus.transform(), "BonusText", "", static_cast<int>(size.y * 0.26f),
                                     kWhite, {size.x * 0.5f, size.y * 0.36f}, {0.0f, 0.0f});
    RectTransform& previewRect = UiFactory::CreateRect(t, "Preview", size * 0.9f);
    // The preview takes no touches, so it does not block the card's button beneath it.
    previewRect.gameObject().AddComponent<RawImage>().SetRaycastTarget(false);
    cell._rawImage = &previewRect.gameObject().AddComponent<Velto::Runeclash::UI::RawCubeImage>();
    previewRect.gameObject().SetActive(false);
    // Each cell has its own 256 x 256 texture, so previews shown together do not draw over each
    // other. The id only makes the texture's name distinct.
    cell._renderTexture =
        std::make_shared<engine::render::RenderTexture>("CardCellPreview" + std::to_string(id), 256, 256);
    // A new cell shows its background alone. Whatever fills it has to switch on the parts it uses,
    // the preview included.
    cell._iconOffsetted.Get()->gameObject().SetActive(false);
    cell._iconCentered.Get()->gameObject().SetActive(false);
    cell._count.Get()->gameObject().SetActive(false);
    bonus.gameObject().SetActive(false);
    return cell;
}

// Builds one slot as two layers: the outer object holds the frame, the button and the components,
// and its child "View" holds the visible content. The row's grid places the outer object, while
// the appear animation scales only the view, so the animation does not disturb the layout or the
// touch area.
Card& MakeCard(engine::Transform& row, int slot, const CardsPanelLayout& layout,
               const std::string& pickClip) {
    const glm::vec2 size = layout.cardSize;
    // The slot's button object carries the card and its touchable background.
    Image& frame = UiFactory::CreatePanel(row, CardsPanelTemplateBuilder::SlotName(slot), kGold, size);
    engine::GameObject& object = frame.gameObject();
    Button& button = object.AddComponent<Button>();
    // The group sits on the outer object, so the fade covers the frame, the view and the pick
    // effect together.
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    Card& card = object.AddComponent<Card>();
    card._button = &button;
    card._effectClip = pickClip;
    object.AddComponent<Velto::Runeclash::Sounds::CardClickSound>()._button = &button;

    RectTransform& viewRect = UiFactory::CreateRect(object.transform(), "View", size);
    engine::Transform& view = viewRect.transform();
    card._view = &viewRect.gameObject();
    // Being 16 smaller than the frame, the back leaves a gold rim 8 wide on each side: 304 x 524
    // inside 320 x 540.
    Image& back =
        Parts::Picture(view, "Back", UiSprites::kRoundedPanel, kWhite, size - glm::vec2(16.0f), {0.0f, 0.0f});
    card._back = &back;
    // The pale area behind the bodies. For a 540 high card it is 248.4 tall and centred at -108,
    // so it runs from -232.2 to 16.2.
    Parts::Picture(view, "Face", UiSprites::kRoundedPanel, kCardFace, {size.x - 48.0f, size.y * 0.46f},
                   {0.0f, -size.y * 0.2f});
    card._tittle =
        &Parts::Label(view, "Title", "", 40, kWhite, {size.x - 32.0f, 70.0f}, {0.0f, size.y * 0.5f - 56.0f});

    // The die preview fits under the title: at 320 x 540 it is 198.4 square and centred at 75.6,
    // so its top is at 174.8, while the title's box ends at 179.
    RectTransform& previewRect = UiFactory::CreateRect(view, "Preview", {size.x * 0.62f, size.x * 0.62f});
    previewRect.SetAnchoredPosition({0.0f, size.y * 0.14f});
    previewRect.gameObject().AddComponent<RawImage>().SetRaycastTarget(false);
    card._rawImage = &previewRect.gameObject().AddComponent<Velto::Runeclash::UI::RawCubeImage>();
    card._renderTexture =
        std::make_shared<engine::render::RenderTexture>("CardPreview" + std::to_string(slot + 1), 256, 256);
    previewRect.gameObject().SetActive(false);

    // The three bodies share this centre and the height of the pale face, so they lie on top of
    // each other and only one should be active at a time. Change this together with the face's
    // position.
    const float bodyY = -size.y * 0.2f;
    // New die: the unit icons and the present cell.
    RectTransform& heroRect = UiFactory::CreateRect(view, "Hero", {size.x, size.y * 0.46f});
    heroRect.SetAnchoredPosition({0.0f, bodyY});
    auto& hero = heroRect.gameObject().AddComponent<Velto::Runeclash::UI::CardHeroViewer>();
    // Three icons at x = -84, 0 and 84; being 70 wide, they leave gaps of 14.
    for (int i = 0; i < 3; ++i) {
        hero._cubeUnitIcons.emplace_back(&Parts::Picture(heroRect.transform(), "Unit" + std::to_string(i + 1),
                                                         UiSprites::kCircle, kWhite, {70.0f, 70.0f},
                                                         {(static_cast<float>(i) - 1.0f) * 84.0f, 60.0f}));
    }
    // Cell ids must not repeat across the panel: the hero cell takes slot * 10, the skill cell
    // slot * 10 + 5 and the side cells slot * 100 + l * 10 + j + 1. This holds for slots 0 to 2; a
    // slot 3 would give its skill cell 35, already used by the fifth cell of slot 0's six-face
    // layout.
    hero._cell = &MakeCell(heroRect.transform(), "Cell", {150.0f, 110.0f}, {0.0f, -50.0f}, slot * 10);

    // Sides: layouts for 1, 2, 3 and 6 faces.
    RectTransform& sidesRect = UiFactory::CreateRect(view, "Sides", {size.x, size.y * 0.46f});
    sidesRect.SetAnchoredPosition({0.0f, bodyY});
    auto& sides = sidesRect.gameObject().AddComponent<Velto::Runeclash::UI::CardSidesViewer>();
    // The storages are added in this order, so index 3 is the six-face layout, not one for four
    // faces.
    const int faces[] = {1, 2, 3, 6};
    for (int l = 0; l < 4; ++l) {
        RectTransform& storageRect = UiFactory::CreateRect(
            sidesRect.transform(), "Layout" + std::to_string(faces[l]), {size.x, 170.0f});
        storageRect.SetAnchoredPosition({0.0f, 40.0f});
        auto& storage = storageRect.gameObject().AddComponent<Velto::Runeclash::UI::CellsStorage>();
        // Six faces wrap into two rows of three, as one row would not fit the card; the smaller
        // counts stay in a single row.
        const int columns = faces[l] == 6 ? 3 : faces[l];
        const int rows = faces[l] == 6 ? 2 : 1;
        // The six-face cells are smaller so that two rows fit the 170 high storage: 72 + 8 + 72 =
        // 152.
        const glm::vec2 cellSize = faces[l] == 6 ? glm::vec2(80.0f, 72.0f) : glm::vec2(88.0f, 88.0f);
        for (int j = 0; j < faces[l]; ++j) {
            const int c = j % columns;
            const int r = j / columns;
            // Centres the block on the storage's middle and fills it left to right, top row first.
            // With six faces the steps are 88 and 80, so j = 0 lands at (-88, 40) and j = 4,
            // column 1 of row 1, at (0, -40).
            const glm::vec2 at{
                (static_cast<float>(c) - static_cast<float>(columns - 1) * 0.5f) * (cellSize.x + 8.0f),
                (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(r)) * (cellSize.y + 8.0f)};
            storage._cardCells.emplace_back(&MakeCell(storageRect.transform(), "Cell" + std::to_string(j + 1),
                                                      cellSize, at, slot * 100 + l * 10 + j + 1));
        }
        // The layouts overlap at one position, so all start off until one is chosen for the number
        // of faces.
        storageRect.gameObject().SetActive(false);
        sides._cellsStorages.emplace_back(&storage);
    }
    // The text begins where the layouts end: a storage spans 40 - 85 = -45 upwards, and this 80
    // high box centred at -85 has its top at -45.
    sides._description = &Parts::Label(sidesRect.transform(), "Description", "", 28, kInk,
                                       {size.x - 60.0f, 80.0f}, {0.0f, -85.0f});

    // Skill: name, description, border and icon cell.
    RectTransform& skillRect = UiFactory::CreateRect(view, "Skill", {size.x, size.y * 0.46f});
    skillRect.SetAnchoredPosition({0.0f, bodyY});
    auto& skill = skillRect.gameObject().AddComponent<Velto::Runeclash::UI::CardSkillViewer>();
    // The ring shares the cell's centre and is 20 larger, so it shows as a border 10 wide around
    // the 100 x 100 cell.
    skill._border = &Parts::Picture(skillRect.transform(), "Border", UiSprites::kRing, kGold,
                                    {120.0f, 120.0f}, {0.0f, 50.0f});
    skill._cell = &MakeCell(skillRect.transform(), "Cell", {100.0f, 100.0f}, {0.0f, 50.0f}, slot * 10 + 5);
    skill._skillNameText =
        &Parts::Label(skillRect.transform(), "Name", "", 32, kInk, {size.x - 40.0f, 44.0f}, {0.0f, -32.0f});
    skill._descriptionText = &Parts::Label(skillRect.transform(), "Description", "", 24, kInk,
                                           {size.x - 50.0f, 70.0f}, {0.0f, -86.0f});

    // The casts give the list one element type, which the loop needs because the three viewers are
    // different classes. Each body is switched off and registered with the card as a candidate; a
    // new kind of body has to be added here too.
    for (auto* body : {static_cast<Velto::Runeclash::UI::CardStatsViewer*>(&hero),
                       static_cast<Velto::Runeclash::UI::CardStatsViewer*>(&sides),
                       static_cast<Velto::Runeclash::UI::CardStatsViewer*>(&skill)}) {
        body->gameObject().SetActive(false);
        card._cardStatsViewers.emplace_back(body);
    }

    // Effects: a glow kept off during a pick, and the pick burst.
    RectTransform& effectsRect = UiFactory::CreateRect(view, "Effects", size);
    auto& effects = effectsRect.gameObject().AddComponent<Velto::Runeclash::UI::CardRareElmentsViewer>();
    RectTransform& glowRect = UiFactory::CreateRect(effectsRect.transform(), "Glow", {24.0f, 24.0f});
    // Its top edge meets the top of the card: 270 - 12 + 12 = 270 for a height of 540.
    glowRect.SetAnchoredPosition({0.0f, size.y * 0.5f - 12.0f});
    auto& glow = glowRect.gameObject().AddComponent<UiParticleBurst>();
    glow.SetColor(kGold);
    effects._uIParticles.emplace_back(&glowRect.gameObject());
    // A child of the outer object rather than of the view, so the burst is neither scaled with the
    // view nor hidden when the view is switched off.
    RectTransform& burstRect = UiFactory::CreateRect(object.transform(), "PickEffect", {24.0f, 24.0f});
    auto& burst = burstRect.gameObject().AddComponent<UiParticleBurst>();
    burst.SetColor(kGold);
    burst.count = 10;
    card._uIParticle = &burstRect.gameObject();

    // The card fades in and grows a little as it appears.
    auto& appear = object.AddComponent<FeedbackPlayer>();
    auto& fade = appear.Add(std::make_unique<CanvasGroupFeedback>(&group));
    fade.duration = layout.cardFadeDuration;
    fade.realTime = true;
    // Grows the view alone, from 85% to full size: a 320 wide view starts at 272. It lasts as long
    // as the fade, so both end together.
    auto& grow = appear.Add(std::make_unique<ScaleFeedback>(&view));
    grow.RemapZero = 0.85f;
    grow.RemapOne = 1.0f;
    grow.duration = layout.cardFadeDuration;
    grow.realTime = true;
    // Both fields point to the same player, so starting either one runs the fade and the growth
    // together.
    card._feedbackPlayerScale = &appear;
    card._feedbackPlayerCanvasGroup = &appear;
    card.StartTutorialTransform = &object.transform();
    card.TargetTutorialTransform = &view;
    // The tutorials' step on this card: a rounded hole a little larger than the card.
    auto& step = object.AddComponent<CoreTutorial::ClickStep>();
    // The tutorial step listens to the same button as the card and its click sound, so one press
    // reaches all three.
    step._button = &button;
    step._spriteMask = UiSprites::kRoundedPanel;
    step._fitMargin = 40.0f;
    card.ClickStep = &step;
    return card;
}

}  // namespace

// Slots count from 0 and names from 1. MakeCard names the objects through this function, so code
// that looks a slot up by name should call it too.
std::string CardsPanelTemplateBuilder::SlotName(int slot) {
    return "Card" + std::to_string(slot + 1);
}

// The lambda holds its own copies of the layout and the clip name, so the template does not depend
// on the caller's objects staying alive.
engine::TemplateRef<CardsPanel> CardsPanelTemplateBuilder::Build(const CardsPanelLayout& layout,
                                                                 const std::string& pickClip) {
    return engine::Template(kName, [layout, pickClip](engine::GameObject& root) {
        // Switched off before anything is added, so the tree stays inactive while its references
        // are still being filled in.
        root.SetActive(false);
        RectTransform& rootRect = RectTransform::Of(root);
        Parts::Stretch(rootRect);

        RectTransform& dynamicRect = UiFactory::CreateStretched(root.transform(), "Dynamic");
        Canvas& dynamicCanvas = dynamicRect.gameObject().AddComponent<Canvas>();
        // The canvas object has its own switch, apart from the root's. The CardsPanel component
        // sits on the root, so it is not switched off together with the visible content.
        dynamicRect.gameObject().SetActive(false);
        CanvasGroup& panelGroup = dynamicRect.gameObject().AddComponent<CanvasGroup>();
        engine::Transform& dynamic = dynamicRect.transform();

        // The 100 x 100 size is only a start value; the stretch below makes the shade cover the
        // whole panel.
        Image& shade = UiFactory::CreateImage(dynamic, "Shade", UiSprites::kSquare,
                                              {0.03f, 0.02f, 0.08f, 0.72f}, {100.0f, 100.0f});
        Parts::Stretch(shade.rectTransform());  // takes the touches meant for the battle behind
        Text& title =
            Parts::Label(dynamic, "Title", layout.firstTittle, 76, kGold, {1000.0f, 120.0f}, {0.0f, 520.0f});

        // With the default layout three cards need 3 * 320 + 2 * 28 = 1016, which fits the 1080
        // wide canvas. The width given here is only initial, as the fitter below sets it from the
        // row's content.
        RectTransform& rowRect = UiFactory::CreateRect(dynamic, "Row", {1040.0f, layout.cardSize.y});
        rowRect.SetAnchoredPosition({0.0f, 20.0f});
        auto& grid = rowRect.gameObject().AddComponent<GridLayoutGroup>();
        grid.SetCellSize(layout.cardSize);
        // One fixed row keeps the cards side by side whatever their number, and the centre
        // alignment keeps a smaller offer in the middle.
        grid.SetConstraint(GridConstraint::FixedRowCount);
        grid.SetConstraintCount(1);
        grid.SetChildAlignment(TextAnchor::MiddleCenter);
        auto& fitter = rowRect.gameObject().AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(FitMode::PreferredSize);

        auto& panel = root.AddComponent<CardsPanel>();
        // The order of _cards is the slot order, matching the names from SlotName.
        for (int slot = 0; slot < CardsPanelLayout::kSlotCount; ++slot) {
            panel._cards.emplace_back(&MakeCard(rowRect.transform(), slot, layout, pickClip));
        }

        Button& takeAllButton = UiFactory::CreateButton(dynamic, kTakeAllName, layout.takeAllLabel,
                                                        {460.0f, 150.0f}, {0.2f, 0.68f, 0.3f, 1.0f});
        Parts::Place(takeAllButton, {0.0f, -520.0f});
        // Relies on CreateButton naming its label child "Text"; the result is used without a
        // check, so a rename there must be followed here and in the lookup below. The label moves
        // up by 20 to leave room for the attempts line at -40.
        RectTransform& labelRect = RectTransform::Of(takeAllButton.transform().Find("Text")->gameObject());
        labelRect.SetAnchoredPosition({0.0f, 20.0f});
        auto& takeAll = takeAllButton.gameObject().AddComponent<Velto::Runeclash::UI::RewardAttemptsButton>();
        takeAll._button = &takeAllButton;
        Text& attempts = Parts::Label(takeAllButton.transform(), "Attempts", "", 36, kWhite, {300.0f, 50.0f},
                                      {0.0f, -40.0f});
        takeAll._attemptsTexts.emplace_back(&attempts);
        // The attempts text goes into both lists: _attemptsTexts holds it alone, while _texts
        // holds it together with the button's label.
        takeAll._texts.emplace_back(&attempts);
        if (auto* label = takeAllButton.transform().Find("Text")->gameObject().GetComponent<Text>()) {
            takeAll._texts.emplace_back(label);
        }
        takeAll._icons.emplace_back(takeAllButton.gameObject().GetComponent<Image>());
        takeAll._fadeColor = {0.45f, 0.45f, 0.45f, 1.0f};
        // The ready view covers the whole button, and its sparkles sit just inside the top right
        // corner: (200, 60), where the corner is at (230, 75).
        RectTransform& viewRect = UiFactory::CreateRect(takeAllButton.transform(), "Ready", {460.0f, 150.0f});
        auto& readyView = viewRect.gameObject().AddComponent<Velto::Runeclash::UI::RewardButtonView>();
        RectTransform& sparkRect = UiFactory::CreateRect(viewRect.transform(), "Sparkles", {16.0f, 16.0f});
        sparkRect.SetAnchoredPosition({200.0f, 60.0f});
        sparkRect.gameObject().AddComponent<UiParticleBurst>().SetColor(kGold);
        readyView._sparklsParticle = &sparkRect.gameObject();
        takeAll._readyView = &readyView;

        // This player sits on the root but fades the group on "Dynamic", so the whole panel fades
        // as one, separately from each card's own fade.
        auto& fades = root.AddComponent<FeedbackPlayer>();
        auto& panelFade = fades.Add(std::make_unique<CanvasGroupFeedback>(&panelGroup));
        panelFade.duration = layout.panelFadeDuration;
        panelFade.realTime = true;

        panel.SetCanvases(&dynamicCanvas);
        panel._feedbackPlayer = &fades;
        // The two lists run in step by size of offer: the first entry is for one card, the last
        // for three.
        panel._scales = layout.scales;
        panel._spacings = layout.spacings;
        panel._gridLayoutGroup = &grid;
        panel._contentSizeFitter = &fitter;
        panel._tittle = &title;
        panel._firstTittle = layout.firstTittle;
        panel._defaultTittle = layout.defaultTittle;
        panel._takeAllRewardButton = &takeAll;
        panel._delayShowAnimations = layout.delayShowAnimations;
        using Velto::Velto_Runeclash::Skills::SkillCategoryType;
        // Adds one sprite entry per category. The entries share their shapes and differ only in
        // the category and its card background; a category missing from this list gets no entry.
        for (SkillCategoryType category :
             {SkillCategoryType::General, SkillCategoryType::Orange, SkillCategoryType::Yellow,
              SkillCategoryType::Green, SkillCategoryType::Blue, SkillCategoryType::Purple}) {
            panel._slotConfig._sprites.push_back({category, "", UiSprites::kRoundedPanel, UiSprites::kRing,
                                                  UiSprites::kRoundedPanel,
                                                  Velto::DiceIconSprites::SkillCardBackground(category)});
        }
    });
}
