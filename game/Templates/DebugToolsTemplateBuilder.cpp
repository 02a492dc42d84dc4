/*
 * Builds two debug tools under parents supplied by the caller and returns the component that runs
 * each. Both methods create the widgets first and then store pointers to them in the tool, which
 * lives on an object of the same tree. The lobby tool also keeps a pointer to the start panel it
 * is given.
 */
#include "game/Templates/DebugToolsTemplateBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Settings/ResetProgress.h"
#include "game/UI/StartPanel/DebugChangeLevels.h"
#include "game/UI/StartPanel/StartPanel.h"

using engine::ui::RectTransform;
using engine::ui::UiFactory;

namespace {

constexpr glm::vec4 kDebugRed{0.85f, 0.2f, 0.25f, 1.0f};

}  // namespace

Velto::Runeclash::UI::DebugChangeLevels& DebugToolsTemplateBuilder::BuildLevelsUnder(
    engine::Transform& lobby, Velto::Runeclash::UI::StartPanel& panel) {
    RectTransform& rect = UiFactory::CreateRect(lobby, kLevelsName, {1000.0f, 100.0f});
    rect.SetAnchoredPosition({0.0f, 850.0f});
    auto& tool = rect.gameObject().AddComponent<Velto::Runeclash::UI::DebugChangeLevels>();
    // The list starts without options; filling it is left to the tool.
    engine::ui::Dropdown& dropdown =
        UiFactory::CreateDropdown(rect.transform(), kDropdownName, {}, {400.0f, 90.0f});
    dropdown.SetItemHeight(kItemHeight);
    // In the 1000 wide strip the dropdown spans -480 to -80 and the gift button 120 to 480, so
    // they cannot overlap.
    RectTransform::Of(dropdown.gameObject()).SetAnchoredPosition({-280.0f, 0.0f});
    engine::ui::Button& gift =
        UiFactory::CreateButton(rect.transform(), kCurrencyButtonName, "+1000", {360.0f, 90.0f}, kDebugRed);
    RectTransform::Of(gift.gameObject()).SetAnchoredPosition({300.0f, 0.0f});
    tool._dropdown = &dropdown;
    tool._getCurrencyButton = &gift;
    tool._startPanel = &panel;
    return tool;
}

Velto::Runeclash::UI::ResetProgress& DebugToolsTemplateBuilder::BuildResetUnder(engine::Transform& settings,
                                                                                float panelHeight) {
    engine::ui::Button& button =
        UiFactory::CreateButton(settings, kResetName, "RESET PROGRESS", {520.0f, 120.0f}, kDebugRed);
    // Measured from the panel's centre: with a height of 1000 the button's centre is at -600 and
    // its top at -540, 40 below the panel's edge.
    RectTransform::Of(button.gameObject()).SetAnchoredPosition({0.0f, -panelHeight / 2.0f - 100.0f});
    auto& tool = button.gameObject().AddComponent<Velto::Runeclash::UI::ResetProgress>();
    tool._button = &button;
    return tool;
}
