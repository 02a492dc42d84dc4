/*
 * Builds the hidden settings screen as a tree of UI objects and wires it as it goes. BuildUnder
 * makes the root, its fade and the panel component, then adds one row per layout entry and passes
 * the row's SettingsContent to BuildSlider or BuildToggle, which make the control and store it
 * there. The panel's height is worked out from the row count first, because title, rows, close
 * button and version text are all placed from it.
 */
#include "game/Templates/SettingsTemplateBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/Sounds/UIGameToggleClickSound.h"
#include "game/Templates/DebugToolsTemplateBuilder.h"
#include "game/UI/Settings/CustomSlider.h"
#include "game/UI/Settings/SettingsContent.h"
#include "game/UI/Settings/SettingsPanel.h"
#include "game/UI/Settings/Toggle.h"

namespace {

using namespace engine::ui;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.68f, 0.3f, 1.0f};
constexpr glm::vec4 kPanel{0.10f, 0.12f, 0.22f, 0.97f};
constexpr glm::vec4 kTrack{0.2f, 0.2f, 0.25f, 1.0f};
// Serves as the height of a row's box, the step from one row to the next and the panel's growth
// per row, so the three change together.
constexpr float kRowHeight = 120.0f;

// The label ignores touches, so that one lying over a control, such as the switch's "ON", leaves
// the touch to the button behind it.
Text& Label(engine::Transform& parent, const std::string& name, const std::string& text, int size,
            const glm::vec4& color, glm::vec2 box, glm::vec2 at,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Text& label = UiFactory::CreateText(parent, name, text, size, color, box);
    label.SetAlignment(align);
    label.SetRaycastTarget(false);
    RectTransform::Of(label.gameObject()).SetAnchoredPosition(at);
    return label;
}

// Makes the row's slider and stores its CustomSlider in the content. A row with the key "music"
// gets a slider object named "musicSlider".
void BuildSlider(engine::Transform& row, Velto::Runeclash::UI::SettingsContent& content) {
    Slider& slider =
        UiFactory::CreateSlider(row, content._key + SettingsTemplateBuilder::kSliderName, {420.0f, 44.0f});
    RectTransform::Of(slider.gameObject()).SetAnchoredPosition({170.0f, 0.0f});
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(1.0f);
    // The track fills by its own amount rather than by the slider's stretching fill.
    Image* fill = slider.transform().Find("Fill Area")->Find("Fill")->gameObject().GetComponent<Image>();
    // Detached before the stretch, since a slider drives the rectangle it holds and would go on
    // setting the fill's extent from the value.
    slider.SetFillRect(nullptr);
    RectTransform::Of(fill->gameObject()).Stretch();
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetSlicedFill(true);
    auto& custom = slider.gameObject().AddComponent<Velto::Runeclash::UI::CustomSlider>();
    custom._slider = &slider;
    custom._slicedFilledImage = fill;
    // Off the slider dims, on it brightens again.
    auto& group = slider.gameObject().AddComponent<CanvasGroup>();
    // Each player gets an empty child of its own, so the two fades stay separate though both drive
    // the one group. For "Off", from 1.0 and to 0.5 take the group's alpha from full to half
    // within 0.15 seconds.
    const auto player = [&](const char* name, float from, float to) {
        auto& made = UiFactory::CreateRect(slider.transform(), name, {0.0f, 0.0f})
                         .gameObject()
                         .AddComponent<FeedbackPlayer>();
        auto& dim = made.Add(std::make_unique<CanvasGroupFeedback>(&group));
        dim.RemapZero = from;
        dim.RemapOne = to;
        dim.duration = 0.15f;
        dim.realTime = true;
        return &made;
    };
    custom._enabledPlayer = player("On", 0.5f, 1.0f);
    custom._disabledPlayer = player("Off", 1.0f, 0.5f);
    content._customSlider = &custom;
}

// Makes the row's switch and stores its Toggle in the content. Handle and labels have their
// touches turned off, so a press on them reaches the track, which carries the one button.
void BuildToggle(engine::Transform& row, Velto::Runeclash::UI::SettingsContent& content) {
    Image& back = UiFactory::CreateImage(row, content._key + SettingsTemplateBuilder::kSwitchName,
                                         UiSprites::kBar, kTrack, {180.0f, 76.0f});
    back.SetType(ImageType::Sliced);
    RectTransform::Of(back.gameObject()).SetAnchoredPosition({290.0f, 0.0f});
    Button& button = back.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&back);
    Image& handle =
        UiFactory::CreateImage(back.transform(), "Handle", UiSprites::kCircle, kWhite, {76.0f, 76.0f});
    handle.SetRaycastTarget(false);
    Text& off =
        Label(back.transform(), "Off", "OFF", 28, {0.8f, 0.8f, 0.85f, 1.0f}, {90.0f, 40.0f}, {40.0f, 0.0f});
    Text& on = Label(back.transform(), "On", "ON", 28, kGreen, {90.0f, 40.0f}, {-40.0f, 0.0f});
    auto& toggle = back.gameObject().AddComponent<UIGame::Toggle>();
    toggle._button = &button;
    toggle._handleImage = &handle;
    // The order counts for code that indexes the pair: "Off" is entry 0 and "On" entry 1.
    toggle._tmpText = {&off.gameObject(), &on.gameObject()};
    back.gameObject().AddComponent<Velto::Runeclash::Sounds::UIGameToggleClickSound>();
    content._toggle = &toggle;
}

}  // namespace

Velto::Runeclash::UI::SettingsPanel& SettingsTemplateBuilder::BuildUnder(engine::Transform& parent,
                                                                         const EraScreensLayout& layout) {
    RectTransform& rect = UiFactory::CreateStretched(parent, kName);
    rect.gameObject().SetActive(false);
    // One group on the root lets a single fade cover shade, panel and rows together.
    auto& group = rect.gameObject().AddComponent<CanvasGroup>();
    Image& shade = UiFactory::CreateImage(rect.transform(), "Shade", UiSprites::kSquare,
                                          {0.03f, 0.02f, 0.08f, 0.85f}, {100.0f, 100.0f});
    RectTransform::Of(shade.gameObject()).Stretch();
    // Four rows give 300 + 4 * 120 = 780. Measured from the centre, the title then lies at 310,
    // the rows at 190, 70, -50 and -170, the close button at -290 and the version text at -370.
    const float height = 300.0f + kRowHeight * static_cast<float>(layout.settingsRows.size());
    Image& back = UiFactory::CreatePanel(rect.transform(), "Back", kPanel, {900.0f, height});
    back.SetRaycastTarget(false);
    Label(rect.transform(), "Title", "SETTINGS", 72, kGold, {800.0f, 110.0f}, {0.0f, height / 2.0f - 80.0f});

    auto& player = rect.gameObject().AddComponent<FeedbackPlayer>();
    auto& fade = player.Add(std::make_unique<CanvasGroupFeedback>(&group));
    fade.duration = kFadeSeconds;
    // The screen pauses the round's time; its fades run on regardless.
    fade.realTime = true;

    auto& panel = rect.gameObject().AddComponent<Velto::Runeclash::UI::SettingsPanel>();
    panel._feedbackPlayer = &player;
    float y = height / 2.0f - 200.0f;
    for (const auto& authored : layout.settingsRows) {
        RectTransform& row = UiFactory::CreateRect(rect.transform(), authored.key, {820.0f, kRowHeight});
        row.SetAnchoredPosition({0.0f, y});
        y -= kRowHeight;
        auto& content = row.gameObject().AddComponent<Velto::Runeclash::UI::SettingsContent>();
        // Set before the control is built, because both builders read it for the control's name.
        content._key = authored.key;
        content._name = authored.title;
        content._title = &Label(row.transform(), "Title", authored.title, 40, kWhite, {360.0f, 60.0f},
                                {-220.0f, 0.0f}, TextAnchor::MiddleLeft);
        if (authored.kind == EraScreensLayout::RowKind::Slider) {
            BuildSlider(row.transform(), content);
        } else {
            // Every kind other than Slider ends up as a toggle.
            BuildToggle(row.transform(), content);
        }
    }
    Button& close = UiFactory::CreateButton(rect.transform(), kCloseName, "CLOSE", {400.0f, 130.0f}, kGreen);
    RectTransform::Of(close.gameObject()).SetAnchoredPosition({0.0f, -height / 2.0f + 100.0f});
    panel._close.emplace_back(&close);
    panel._version = &Label(rect.transform(), "Version", "", 28, {0.7f, 0.7f, 0.75f, 1.0f}, {300.0f, 40.0f},
                            {0.0f, -height / 2.0f + 20.0f});
    // Gets the same height the rows were laid out with, so its placing can follow the panel as
    // rows are added.
    DebugToolsTemplateBuilder::BuildResetUnder(rect.transform(), height);
    return panel;
}
