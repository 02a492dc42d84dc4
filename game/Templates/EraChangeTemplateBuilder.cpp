/*
 * Assembles two UI trees under one parent and stores pointers to their parts in the components
 * that use them, TransitionAge on the screen and WindowUnitsEvolution on the window. BuildUnder
 * creates the screen, copies the era data into it, fills two slots through BuildSlot and ends with
 * BuildWindow, whose result the screen keeps. The layout is read only while building: sprite names
 * and texts are handed to the components, which hold them from then on.
 */
#include "game/Templates/EraChangeTemplateBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/TransitionAge/TransitionAge.h"
#include "game/UI/TransitionAge/TransitionRow.h"
#include "game/UI/TransitionAge/WindowUnitsEvolution.h"

namespace {

using namespace engine::ui;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.68f, 0.3f, 1.0f};
constexpr glm::vec4 kPanel{0.10f, 0.12f, 0.22f, 0.97f};

// Captions: centred, taking no touches.
constexpr auto Label = &UiTemplateParts::Caption;

// Returns the live component by reference so that callers can keep its address in a field. The
// size is a box: the sprite may fill less of it because its aspect is preserved.
Image& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite, glm::vec2 size,
               glm::vec2 at) {
    Image& image = UiFactory::CreateImage(parent, name, sprite, kWhite, size);
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    RectTransform::Of(image.gameObject()).SetAnchoredPosition(at);
    return image;
}

// This is a recipe and not an object: the lambda captures nothing and builds a separate row, with
// its own cells, each time it runs.
engine::TemplateRef<Velto::Runeclash::UI::TransitionRow> RowTemplate() {
    return engine::TemplateRef<
        Velto::Runeclash::UI::
            TransitionRow>(engine::Template(EraChangeTemplateBuilder::kRowName, [](engine::GameObject& root) {
        // The row has to bring its own size, because the column it goes into controls neither the
        // width nor the height of its children.
        RectTransform::Of(root).SetSizeDelta({600.0f, 130.0f});
        auto& row = root.AddComponent<Velto::Runeclash::UI::TransitionRow>();
        row._firstCell = &Picture(root.transform(), "First", "", {120.0f, 120.0f}, {-180.0f, 0.0f});
        Image& arrow = Picture(root.transform(), "Arrow", "Icon/arrow-right", {80.0f, 80.0f}, {0.0f, 0.0f});
        arrow.SetColor(kGold);
        row._secondCell = &Picture(root.transform(), "Second", "", {120.0f, 120.0f}, {180.0f, 0.0f});
    }));
}

// Unlike the screen, the window's object is left active here, and its CanvasGroup is handed to the
// component. Children are created from back to front: shade, panel, then the contents.
Velto::Runeclash::UI::WindowUnitsEvolution& BuildWindow(engine::Transform& parent,
                                                        const EraScreensLayout& layout) {
    RectTransform& rect = UiFactory::CreateStretched(parent, EraChangeTemplateBuilder::kWindowName);
    auto& group = rect.gameObject().AddComponent<CanvasGroup>();
    Image& shade = UiFactory::CreateImage(rect.transform(), "Shade", UiSprites::kSquare,
                                          {0.02f, 0.02f, 0.06f, 0.7f}, {100.0f, 100.0f});
    RectTransform::Of(shade.gameObject()).Stretch();
    Image& back = UiFactory::CreatePanel(rect.transform(), "Back", kPanel, {820.0f, 1200.0f});
    back.SetRaycastTarget(false);
    // Centred at y = 60 and 1200 high, the panel covers -540 to 660. The close button covers -690
    // to -550, so it sits just below the panel.
    RectTransform::Of(back.gameObject()).SetAnchoredPosition({0.0f, 60.0f});
    auto& window = rect.gameObject().AddComponent<Velto::Runeclash::UI::WindowUnitsEvolution>();
    window._canvasGroup = &group;
    // Pack order is kept, so an index into the layout's packs means the same pack in the window.
    for (const auto& sprites : layout.packs) {
        window._packs.push_back({sprites});
    }
    window._nameStage = &Label(rect.transform(), "Name", "", 56, kGold, {780.0f, 160.0f}, {0.0f, 540.0f});
    window._towerImage = &Picture(rect.transform(), "Tower", "", {220.0f, 220.0f}, {0.0f, 320.0f});
    RectTransform& rows = UiFactory::CreateRect(rect.transform(), "Rows", {600.0f, 700.0f});
    rows.SetAnchoredPosition({0.0f, -150.0f});
    // The column only places its children, from the top down. With rows 130 high and gaps of 10,
    // five rows take 5 * 130 + 4 * 10 = 690 of the 700 units.
    auto& column = rows.gameObject().AddComponent<VerticalLayoutGroup>();
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    column.SetSpacing(10.0f);
    window._container = &rows;
    window._exampleRow = RowTemplate();
    Button& close = UiFactory::CreateButton(rect.transform(), EraChangeTemplateBuilder::kCloseName, "OK",
                                            {420.0f, 140.0f}, kGreen);
    RectTransform::Of(close.gameObject()).SetAnchoredPosition({0.0f, -620.0f});
    Velto::Runeclash::UI::WindowUnitsEvolution* self = &window;
    // The listener captures this Ref by value and tests it on each click, so a click does nothing
    // once the Ref no longer holds a window. A raw pointer could not be tested that way.
    const engine::Ref<Velto::Runeclash::UI::WindowUnitsEvolution> ref(self);
    close.onClick().AddListener([ref] {
        if (ref) {
            ref->Hide();
        }
    });
    return window;
}

// The slot number is both part of the object's name and the index into four fields of the screen,
// so it must lie within their size.
void BuildSlot(engine::Transform& parent, Velto::Runeclash::UI::TransitionAge& screen, int slot,
               glm::vec2 at) {
    const auto s = static_cast<std::size_t>(slot);
    RectTransform& rect = UiFactory::CreateRect(parent, "Slot" + std::to_string(slot), {900.0f, 760.0f});
    rect.SetAnchoredPosition(at);
    screen._towersTransform[s] = &rect;
    screen._towersIcon[s] = &Picture(rect.transform(), "Tower", "", {360.0f, 360.0f}, {0.0f, 160.0f});
    screen._peoplesIcon[s] = &Picture(rect.transform(), "People", "", {200.0f, 200.0f}, {0.0f, -120.0f});
    screen._fieldDescription[s] =
        &Label(rect.transform(), "Description", "", 38, kWhite, {860.0f, 140.0f}, {0.0f, -300.0f});
}

}  // namespace

Velto::Runeclash::UI::TransitionAge& EraChangeTemplateBuilder::BuildUnder(engine::Transform& parent,
                                                                          const EraScreensLayout& layout) {
    RectTransform& rect = UiFactory::CreateStretched(parent, kScreenName);
    // Switched off before the components and children are added, so the rest of the screen is put
    // together on an inactive object.
    rect.gameObject().SetActive(false);
    rect.gameObject().AddComponent<CanvasGroup>();
    Image& shade = UiFactory::CreateImage(rect.transform(), "Shade", UiSprites::kSquare,
                                          {0.03f, 0.02f, 0.08f, 0.92f}, {100.0f, 100.0f});
    RectTransform::Of(shade.gameObject()).Stretch();
    auto& screen = rect.gameObject().AddComponent<Velto::Runeclash::UI::TransitionAge>();
    // The three lists run in parallel: entry i of each belongs to era i. Anything added or skipped
    // for one has to be added or skipped for the others.
    for (const auto& era : layout.eras) {
        screen._towerSprites.push_back(era.tower);
        screen._peopleSprites.push_back(era.people);
        screen._descriptions.push_back(era.description);
    }
    screen._nameStage = &Label(rect.transform(), "Name", "", 80, kGold, {1000.0f, 130.0f}, {0.0f, 700.0f});
    BuildSlot(rect.transform(), screen, 0, {0.0f, 150.0f});
    // One layout width to the right: a slot 900 wide centred at 1080 covers 630 to 1530, while a
    // canvas 1080 wide ends at 540.
    BuildSlot(rect.transform(), screen, 1, {1080.0f, 150.0f});

    Image& lock =
        UiFactory::CreateImage(rect.transform(), "Lock", UiSprites::kRoundedPanel, kGold, {150.0f, 120.0f});
    // Slicing keeps the rounded corners undistorted at this size.
    lock.SetType(ImageType::Sliced);
    lock.SetRaycastTarget(false);
    RectTransform::Of(lock.gameObject()).SetAnchoredPosition({0.0f, -380.0f});
    Image& shackle =
        UiFactory::CreateImage(lock.transform(), "Shackle", UiSprites::kRing, kGold, {110.0f, 110.0f});
    shackle.SetRaycastTarget(false);
    RectTransform& shackleRect = RectTransform::Of(shackle.gameObject());
    // Swings open round its right foot.
    shackleRect.SetPivot({1.0f, 0.0f});
    // With the pivot on the right edge, x = 55 is half the width of 110, so the ring spans -55 to
    // 55 and stays centred on the lock. Its bottom at y = 20 lies below the body's top edge at 60,
    // so the two overlap.
    shackleRect.SetAnchoredPosition({55.0f, 20.0f});
    // The order is body first, shackle second.
    screen._lockPart = {&lock.rectTransform(), &shackleRect};

    Button& proceed =
        UiFactory::CreateButton(rect.transform(), kContinueName, "CONTINUE", {460.0f, 150.0f}, kGreen);
    RectTransform::Of(proceed.gameObject()).SetAnchoredPosition({0.0f, -620.0f});
    screen._continueButton = &proceed;

    // The window is a sibling of the screen and not its child, so it does not sit under the object
    // switched off above. It is created last, after everything in the screen.
    screen._windowUnitsEvolution = &BuildWindow(parent, layout);
    return screen;
}
