/*
 * Builds the shop: a hidden panel with scrolling sections, and the templates of the cells meant
 * for them. BuildUnder first registers item pictures and templates by name, then builds the panel
 * with its sections empty. Each template is a function that runs on a fresh root, creates the
 * visible children and stores pointers to them in the component it adds. Item pictures, counts and
 * prices start empty, to be filled from the product shown. Helpers share the parts common to the
 * cells, the offer pop-up and the tutorial's free pack.
 */
#include "game/Templates/ShopPanelTemplateBuilder.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleFeedback.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/IAPShop/ContainerType.h"
#include "game/Templates/TutorialTemplateBuilder.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/Tutorial/TutorialPack.h"
#include "game/UI/Shop/ChestCell.h"
#include "game/UI/Shop/CurrencyCell.h"
#include "game/UI/Shop/InAppCellItem.h"
#include "game/UI/Shop/PopupChest.h"
#include "game/UI/Shop/PopupShopButton.h"
#include "game/UI/Shop/ShopItemContainer.h"
#include "game/UI/Shop/ShopPanel.h"
#include "game/UI/Shop/SkillPackCell.h"

namespace {

using namespace engine::ui;
using Parts = UiTemplateParts;
using Velto::IAPShop::ContainerType;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kGrey{0.72f, 0.72f, 0.78f, 1.0f};
constexpr glm::vec4 kSaleRed{0.95f, 0.25f, 0.22f, 1.0f};
constexpr glm::vec4 kBuyGreen{0.2f, 0.68f, 0.3f, 1.0f};
constexpr glm::vec4 kCellColor{0.16f, 0.2f, 0.36f, 1.0f};
constexpr glm::vec4 kChestColor{0.36f, 0.22f, 0.46f, 1.0f};
// Three small cells and two gaps of 20 take 3 * 320 + 2 * 20 = 1000, as wide as one chest cell,
// and fit the sections' 1040.
constexpr glm::vec2 kSmallCell{320.0f, 440.0f};
constexpr glm::vec2 kChestCell{1000.0f, 380.0f};

// The catalogue's pictures, drawn with the icon font's glyphs.
constexpr std::array<std::pair<const char*, const char*>, 5> kItemIcons = {{
    {"icon_rubin", "Icon/gem"},
    {"icon_gold", "Icon/money"},
    {"icon_skill_pack", "Icon/book"},
    {"icon_chest_starter", "Icon/gift"},
    {"icon_chest_premium", "Icon/trophy"},
}};

// Ties each item picture's name to a glyph of the icon font through a maker kept by the sprite
// store. Store and library are extensions of the current world, so without a world no picture is
// registered and the caller carries on with the templates.
void RegisterItemIcons() {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) {
        return;
    }
    UiSprites& sprites = world->Extension<UiSystem>().sprites();
    engine::render::SpriteLibrary& library = world->Extension<engine::render::RenderSystem>().sprites();
    for (const auto& [name, glyph] : kItemIcons) {
        // The maker outlives this call: it holds its own copy of the glyph name but mere
        // references to the two stores, which belong to the world.
        sprites.AddMaker(name, [&sprites, &library, glyph = std::string(glyph)] {
            // Ensure comes first so that Find has the glyph's picture to find; if there is still
            // none, a plain circle takes its place.
            sprites.Ensure(glyph);
            const engine::render::Image* image = library.Find(glyph);
            return image != nullptr ? *image : engine::render::SpriteLibrary::MakeCircle(96);
        });
    }
}

Text& Caption(engine::Transform& parent, const std::string& name, const std::string& text, int size,
              const glm::vec4& color, glm::vec2 box, glm::vec2 position) {
    return Parts::Caption(parent, name, text, size, color, box, position);
}

// Hands back the price label through priceText, which is written only when the button has a "Text"
// child; callers therefore start it at null. The label is created empty, ready for a price.
Button& BuyButton(engine::Transform& parent, glm::vec2 size, glm::vec2 position, Text*& priceText) {
    Button& buy = UiFactory::CreateButton(parent, ShopPanelTemplateBuilder::kBuyName, "", size, kBuyGreen);
    Parts::Place(buy, position);
    if (engine::Transform* label = buy.transform().Find("Text")) {
        priceText = label->gameObject().GetComponent<Text>();
        priceText->SetFontSize(44);
    }
    return buy;
}

// The sale badge and the old price; both empty until a sale fills them.
void SaleTexts(engine::Transform& parent, glm::vec2 badge, glm::vec2 oldPrice, Text*& percent, Text*& sale) {
    percent = &Caption(parent, "PercentSale", "", 48, kSaleRed, {220.0f, 70.0f}, badge);
    sale = &Caption(parent, "OldPrice", "", 38, kGrey, {300.0f, 56.0f}, oldPrice);
}

// Builds what the small cells share and returns the component for its own extras. Cell can be any
// component with _icon, _textCount, _button and _priceText.
template <class Cell>
Cell& SmallCell(engine::GameObject& root, const glm::vec4& color) {
    RectTransform& rect = RectTransform::Of(root);
    rect.SetSizeDelta(kSmallCell);
    Image& back = UiFactory::CreatePanel(root.transform(), "Back", color, kSmallCell);
    back.SetRaycastTarget(false);
    Parts::Stretch(back.rectTransform());
    auto& cell = root.AddComponent<Cell>();
    cell._icon = &Parts::Picture(root.transform(), "Icon", "", kWhite, {150.0f, 150.0f}, {0.0f, 100.0f});
    cell._textCount = &Caption(root.transform(), "Count", "", 56, kGold, {300.0f, 70.0f}, {0.0f, -20.0f});
    Text* price = nullptr;
    cell._button = &BuyButton(root.transform(), {280.0f, 110.0f}, {0.0f, -150.0f}, price);
    cell._priceText = price;
    return cell;
}

// Appends count empty lines, spaced evenly from left: with left -170 and step 170, three lines
// stand at -170, 0 and 170. In a list that starts empty, the index then matches the number in
// "Line0" to "Line2".
void BuildContentLines(engine::Transform& parent,
                       std::vector<engine::Ref<Velto::IAPShop::InAppCellItem>>& lines, int count, float left,
                       float step, float y) {
    for (int i = 0; i < count; ++i) {
        RectTransform& rect = UiFactory::CreateRect(parent, "Line" + std::to_string(i), {180.0f, 200.0f});
        rect.SetAnchoredPosition({left + step * static_cast<float>(i), y});
        auto& line = rect.gameObject().AddComponent<Velto::IAPShop::InAppCellItem>();
        line._icon = &Parts::Picture(rect.transform(), "Icon", "", kWhite, {110.0f, 110.0f}, {0.0f, 35.0f});
        line._text = &Caption(rect.transform(), "Text", "", 44, kWhite, {200.0f, 60.0f}, {0.0f, -60.0f});
        lines.emplace_back(&line);
    }
}

// Makes a titled section, header above grid, and returns its container component. The height of
// 100 is only a start; the scrolling column sets it later from what the section's own column asks
// for.
Velto::IAPShop::ShopItemContainer& Section(engine::Transform& parent, const std::string& name,
                                           const std::string& title, glm::vec2 cell, int columns) {
    RectTransform& rect = UiFactory::CreateRect(parent, name, {1040.0f, 100.0f});
    auto& column = rect.gameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(16.0f);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    Text& header = Caption(rect.transform(), "Header", title, 60, kGold, {1000.0f, 80.0f}, {0.0f, 0.0f});
    // The column controls its children's heights, so the header states its 80 itself; the minimum
    // keeps it from being squeezed when space runs short.
    auto& headerSize = header.gameObject().AddComponent<LayoutElement>();
    headerSize.SetPreferredHeight(80.0f);
    headerSize.SetMinHeight(80.0f);

    // Starts one cell high and takes its real height from the column, which goes by what the
    // grid's rows need. Four small cells in three columns make two rows: 2 * 440 + 20 = 900.
    RectTransform& grid = UiFactory::CreateRect(rect.transform(), "Cells", {1040.0f, cell.y});
    auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.SetCellSize(cell);
    layout.SetSpacing({20.0f, 20.0f});
    layout.SetConstraint(GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(columns);
    layout.SetChildAlignment(TextAnchor::UpperCenter);

    auto& section = rect.gameObject().AddComponent<Velto::IAPShop::ShopItemContainer>();
    // The grid rather than the section, so that cells put in the container fall under the grid
    // layout and not beside the header.
    section._container = &grid.transform();
    return section;
}

}  // namespace

engine::Template ShopPanelTemplateBuilder::ChestCellTemplate() {
    return engine::Template(kChestCellName, [](engine::GameObject& root) {
        RectTransform& rect = RectTransform::Of(root);
        rect.SetSizeDelta(kChestCell);
        Image& back = UiFactory::CreatePanel(root.transform(), "Back", kChestColor, kChestCell);
        back.SetRaycastTarget(false);
        Parts::Stretch(back.rectTransform());
        auto& cell = root.AddComponent<Velto::IAPShop::ChestCell>();
        cell._icon =
            &Parts::Picture(root.transform(), "Icon", "", kWhite, {200.0f, 200.0f}, {-380.0f, 20.0f});
        BuildContentLines(root.transform(), cell._viewCells, 3, -170.0f, 170.0f, 60.0f);
        // BuyButton writes to a plain pointer, hence the local that is then copied to the cell;
        // the sale texts below go the same way.
        Text* price = nullptr;
        cell._button = &BuyButton(root.transform(), {300.0f, 110.0f}, {330.0f, -110.0f}, price);
        cell._priceText = price;
        Text* percent = nullptr;
        Text* sale = nullptr;
        SaleTexts(root.transform(), {400.0f, 140.0f}, {0.0f, -120.0f}, percent, sale);
        cell._percentSale = percent;
        cell._sale = sale;
    });
}

// Adds only the sale texts to the small cell. The badge at 190 lies near the upper edge, which is
// 220 from the centre, and the old price at -75 fits between the count at -20 and the button at
// -150.
engine::Template ShopPanelTemplateBuilder::SkillPackCellTemplate() {
    return engine::Template(kSkillPackCellName, [](engine::GameObject& root) {
        auto& cell = SmallCell<Velto::IAPShop::SkillPackCell>(root, kCellColor);
        Text* percent = nullptr;
        Text* sale = nullptr;
        SaleTexts(root.transform(), {80.0f, 190.0f}, {0.0f, -75.0f}, percent, sale);
        cell._percentSale = percent;
        cell._sale = sale;
    });
}

// Same layout as the skill pack cell; the component type makes the difference.
engine::Template ShopPanelTemplateBuilder::CurrencyCellTemplate() {
    return engine::Template(kCurrencyCellName, [](engine::GameObject& root) {
        auto& cell = SmallCell<Velto::IAPShop::CurrencyCell>(root, kCellColor);
        Text* percent = nullptr;
        Text* sale = nullptr;
        SaleTexts(root.transform(), {80.0f, 190.0f}, {0.0f, -75.0f}, percent, sale);
        cell._percentSale = percent;
        cell._sale = sale;
    });
}

// The pop-up's component sits on the full-screen root, while its texts and buttons hang under the
// window and are placed from the window's centre. Thus the window can be scaled with all it holds
// while the shade stays full size.
engine::Template ShopPanelTemplateBuilder::PopupChestTemplate() {
    return engine::Template(kPopupChestName, [](engine::GameObject& root) {
        RectTransform& rect = RectTransform::Of(root);
        Parts::Stretch(rect);
        // The shade takes the touches meant for the lobby behind.
        Image& shade = UiFactory::CreateImage(root.transform(), "Shade", UiSprites::kSquare,
                                              {0.02f, 0.02f, 0.06f, 0.85f}, {100.0f, 100.0f});
        Parts::Stretch(shade.rectTransform());
        Image& window = UiFactory::CreatePanel(root.transform(), "Window", kChestColor, {940.0f, 1100.0f});
        engine::Transform& w = window.transform();
        auto& popup = root.AddComponent<Velto::IAPShop::PopupChest>();
        popup._name = &Caption(w, "Title", "Special offer", 72, kGold, {800.0f, 100.0f}, {0.0f, 440.0f});
        Parts::Picture(w, "Chest", "Icon/gift", kGold, {220.0f, 220.0f}, {0.0f, 240.0f});
        BuildContentLines(w, popup._viewCells, 3, -280.0f, 280.0f, -10.0f);
        Text* percent = nullptr;
        Text* sale = nullptr;
        SaleTexts(w, {330.0f, 420.0f}, {0.0f, -230.0f}, percent, sale);
        popup._percentSale = percent;
        popup._sale = sale;
        Text* price = nullptr;
        popup._button = &BuyButton(w, {420.0f, 140.0f}, {0.0f, -380.0f}, price);
        popup._priceText = price;
        Button& close = UiFactory::CreateButton(w, kCloseName, "X", {110.0f, 110.0f}, kSaleRed);
        Parts::Place(close, {400.0f, 480.0f});
        popup._exitButtons.emplace_back(&close);
        // Appearing: the whole pop-up fades in while its window grows to its size.
        auto& group = root.AddComponent<CanvasGroup>();
        auto& effect = root.AddComponent<FeedbackPlayer>();
        auto& fade = effect.Add(std::make_unique<CanvasGroupFeedback>());
        fade.SetTarget(&group);
        fade.duration = kPopupAppearSeconds;
        auto& grow = effect.Add(std::make_unique<ScaleFeedback>());
        // Only the window is scaled, starting from kPopupAppearScale; the duration equals the
        // fade's, so both end together.
        grow.SetTarget(&w);
        grow.RemapZero = kPopupAppearScale;
        grow.duration = kPopupAppearSeconds;
        popup._feedbackPlayer = &effect;
    });
}

// Turns an existing button into an offer for one product. The two captions take the same place, 70
// below the centre, as alternatives for one line of text.
void ShopPanelTemplateBuilder::AddOfferButton(Button& button, const std::string& productId,
                                              engine::Transform& container) {
    auto& offer = button.gameObject().AddComponent<Velto::IAPShop::PopupShopButton>();
    offer._button = &button;
    offer._productId = productId;
    offer._container = &container;
    offer._defaultText =
        &Caption(button.transform(), "Offer", "Offer", 40, kWhite, {190.0f, 50.0f}, {0.0f, -70.0f});
    offer._loadingText =
        &Caption(button.transform(), "Loading", "...", 40, kWhite, {190.0f, 50.0f}, {0.0f, -70.0f});
}

void ShopPanelTemplateBuilder::RegisterTemplates() {
    RegisterItemIcons();
    // Taken by value because the elements of an initializer list are const and can't be moved
    // from; the copy can.
    for (engine::Template made :
         {ChestCellTemplate(), SkillPackCellTemplate(), CurrencyCellTemplate(), PopupChestTemplate()}) {
        // Read before the move, since a moved-from template can't be relied on to keep its name.
        const std::string name = made.name();
        engine::Resources::Register<engine::Template>(name, std::move(made));
    }
}

Velto::IAPShop::ShopPanel& ShopPanelTemplateBuilder::BuildUnder(engine::Transform& parent) {
    // Done before the panel component exists, so that a lookup by name from it can find the
    // templates.
    RegisterTemplates();
    RectTransform& rect = UiFactory::CreateStretched(parent, kName);
    rect.gameObject().SetActive(false);
    engine::Transform& t = rect.transform();
    Image& back = UiFactory::CreateImage(t, "Shade", UiSprites::kSquare, {0.05f, 0.06f, 0.14f, 0.96f},
                                         {100.0f, 100.0f});
    Parts::Stretch(back.rectTransform());
    Caption(t, "Title", "Shop", 84, kGold, {1000.0f, 140.0f}, {0.0f, 720.0f});
    auto& panel = rect.gameObject().AddComponent<Velto::IAPShop::ShopPanel>();

    Text& loading =
        Caption(t, "Loading", "Connecting to the store...", 56, kWhite, {1000.0f, 100.0f}, {0.0f, 0.0f});
    panel._disableGo = &loading.gameObject();

    RectTransform& content = UiFactory::CreateStretched(t, "Content");
    panel._enableGo = &content.gameObject();
    ScrollRect& scroll =
        UiFactory::CreateScrollView(content.transform(), "Scroll", {1060.0f, 1320.0f}, true, 36.0f);
    Parts::Place(scroll, {0.0f, -30.0f});
    panel._scrollRect = &scroll;
    panel._scrollViewContent = scroll.content();
    // Lets each section be as tall as its column asks; otherwise it would keep its starting height
    // of 100. With expansion off, spare height isn't spread over the sections.
    if (auto* column = scroll.content()->gameObject().GetComponent<VerticalLayoutGroup>()) {
        column->SetChildControlHeight(true);
        column->SetChildForceExpandHeight(false);
    }
    engine::Transform& sections = scroll.content()->transform();
    // Braced lists are evaluated from left to right, so the sections are made, and stacked in the
    // column, in the order written here.
    panel._containerData = {
        {ContainerType::ChestPack, &Section(sections, "Chests", "Offers", kChestCell, 1)},
        {ContainerType::SkillPack, &Section(sections, "SkillPacks", "Skill packs", kSmallCell, 3)},
        {ContainerType::Gems, &Section(sections, "Gems", "Gems", kSmallCell, 3)},
    };

    // The shop tutorial's free pack, over the top of the sections; hidden until the tutorial shows it.
    Image& pack = UiFactory::CreatePanel(t, kFreePackName, kChestColor, kChestCell);
    // A child of the panel rather than of the scroll content, so it keeps its place while the
    // sections scroll.
    Parts::Place(pack, {0.0f, 330.0f});
    pack.gameObject().SetActive(false);
    auto& free = pack.gameObject().AddComponent<Velto::TutorialPack>();
    Caption(pack.transform(), "Title", "Gift", 60, kGold, {300.0f, 80.0f}, {-380.0f, 120.0f});
    Parts::Picture(pack.transform(), "Icon", "Icon/gift", kGold, {170.0f, 170.0f}, {-380.0f, -30.0f});
    // Same offsets as in ChestCellTemplate, so the gift is laid out like a chest cell; a change to
    // one calls for the same in the other.
    BuildContentLines(pack.transform(), free._viewCells, 3, -170.0f, 170.0f, 60.0f);
    Button& take =
        UiFactory::CreateButton(pack.transform(), kFreePackName, "Free", {300.0f, 110.0f}, kBuyGreen);
    Parts::Place(take, {330.0f, -110.0f});
    free._button = &take;
    TutorialTemplateBuilder::StepOn(&take, UiSprites::kRoundedPanel);
    panel._tutorialPack = &free;
    return panel;
}
