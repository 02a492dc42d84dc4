/*
 * Makes a template for the revive screen. The builder lambda creates the visible parts under an
 * inner canvas object, "Dynamic", and puts the RevivePanel on the root once they all exist, so
 * that the panel's references can be set in one place at the end.
 */
#include "game/Templates/RevivePanelTemplateBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/RevivePanel.h"

namespace {

using namespace engine::ui;
using Parts = UiTemplateParts;

constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRingColor{0.35f, 0.95f, 0.45f, 1.0f};

}  // namespace

engine::TemplateRef<Velto::Runeclash::UI::RevivePanel> RevivePanelTemplateBuilder::Build() {
    return engine::Template(kName, [](engine::GameObject& root) {
        // Root and Dynamic are both switched off, so activating the root alone shows nothing:
        // Dynamic has to be activated too.
        root.SetActive(false);
        Parts::Stretch(RectTransform::Of(root));

        RectTransform& dynamicRect = UiFactory::CreateStretched(root.transform(), "Dynamic");
        Canvas& dynamicCanvas = dynamicRect.gameObject().AddComponent<Canvas>();
        dynamicRect.gameObject().SetActive(false);
        // The group sits on Dynamic, above all the visible parts, so one alpha value fades the
        // whole screen.
        CanvasGroup& group = dynamicRect.gameObject().AddComponent<CanvasGroup>();
        engine::Transform& dynamic = dynamicRect.transform();

        Image& shade = UiFactory::CreateImage(dynamic, "Shade", UiSprites::kSquare,
                                              {0.03f, 0.02f, 0.08f, 0.72f}, {100.0f, 100.0f});
        Parts::Stretch(shade.rectTransform());  // takes the touches meant for the battle behind
        Text& title = UiFactory::CreateText(dynamic, "Title", "Revive?", 90, kGold, {1000.0f, 140.0f});
        title.rectTransform().SetAnchoredPosition({0.0f, 560.0f});

        // Track and ring share sprite, size and position, so the faint track shows wherever the
        // ring is not filled. Move or resize them together, along with the timer's position in
        // their middle.
        Image& track = UiFactory::CreateImage(dynamic, "RingTrack", UiSprites::kRing,
                                              {1.0f, 1.0f, 1.0f, 0.18f}, {460.0f, 460.0f});
        track.SetRaycastTarget(false);
        track.rectTransform().SetAnchoredPosition({0.0f, 200.0f});
        Image& ring =
            UiFactory::CreateImage(dynamic, kRingName, UiSprites::kRing, kRingColor, {460.0f, 460.0f});
        ring.SetRaycastTarget(false);
        // The fill settings that follow matter just for a Filled image. The fill amount is not set
        // here.
        ring.SetType(ImageType::Filled);
        ring.SetFillMethod(FillMethod::Radial360);
        ring.SetFillOrigin(0);
        ring.SetFillClockwise(false);
        ring.rectTransform().SetAnchoredPosition({0.0f, 200.0f});
        // "10" is just the starting text; the panel gets the Text so it can replace it.
        Text& timer =
            UiFactory::CreateText(dynamic, kTimerName, "10", kTimerFontSize, kWhite, {360.0f, 220.0f});
        timer.rectTransform().SetAnchoredPosition({0.0f, 200.0f});

        Button& revive = UiFactory::CreateButton(dynamic, kReviveButtonName, "Revive", {560.0f, 180.0f},
                                                 {0.2f, 0.68f, 0.3f, 1.0f});
        // The ring ends at y = 200 - 230 = -30 and this button spans -170 to -350, leaving 140
        // between them. The close button begins at -460, a further 110 down.
        RectTransform::Of(revive.gameObject()).SetAnchoredPosition({0.0f, -260.0f});
        Button& close = UiFactory::CreateButton(dynamic, kCloseButtonName, "No thanks", {420.0f, 120.0f},
                                                {0.45f, 0.45f, 0.5f, 1.0f});
        RectTransform::Of(close.gameObject()).SetAnchoredPosition({0.0f, -520.0f});

        auto& panel = root.AddComponent<Velto::Runeclash::UI::RevivePanel>();
        // The panel lives on the root but is given the inner canvas, which keeps the component
        // apart from the object it shows and hides.
        panel.SetCanvases(&dynamicCanvas);
        panel._reviveButton = &revive;
        panel._closeButton = &close;
        panel._timerText = &timer;
        panel._fillCircle = &ring;
        panel._reviveButtonBackground = UiSprites::kRoundedPanel;
        panel._canvasGroup = &group;
        panel._unscaledTime = true;
    });
}
