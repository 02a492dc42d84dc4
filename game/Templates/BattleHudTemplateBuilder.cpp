/*
 * Builds the battle screen's object tree and hands the panel component pointers to the parts it
 * drives. Build makes the root, then the Dynamic canvas with the texts, bars, skill row and
 * banner, and last the speed selector directly under the root. LinkHealthBars is a later step,
 * since the health bars and the floating texts live outside this tree and must exist before they
 * can be linked. Both steps use AddFade, so the experience bar and the health bars fade with the
 * same settings.
 */
#include "game/Templates/BattleHudTemplateBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/UI/BattleRoundPanel.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedButton.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"
#include "game/UI/HealthBar/BattleCanvasSeam.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/SelectedSkillsStatusView.h"
#include "game/UI/ShowTextAnimation.h"

namespace {

using namespace engine::ui;
using Velto::Runeclash::UI::BattleRoundPanel;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr glm::vec4 kBarBack{0.10f, 0.08f, 0.16f, 0.85f};
constexpr float kFadeTime = 0.3f;  // the experience bar's and the health bars' fades, in real time
// The screen's texts keep the sizes the screen's steps set (22 to 25 points) and are drawn larger by
// their element's scale.
constexpr float kTextScale = 2.2f;

// Pins the rect to the top centre of its parent. Y grows upwards from that anchor, so the distance
// is negated: a `fromTop` of 90 gives the position {0, -90}.
RectTransform& TopCentre(RectTransform& rect, float fromTop) {
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -fromTop});
    return rect;
}

// Adds a new player with one fade on each call, without looking for an existing one. The player
// and the group may sit on different objects: the experience bar's player is on the screen's root,
// its group on the bar. The fade is given the group's address, so the group has to live as long as
// the fade is used.
FeedbackPlayer& AddFade(engine::GameObject& object, CanvasGroup& group) {
    auto& player = object.AddComponent<FeedbackPlayer>();
    auto& fade = player.Add(std::make_unique<CanvasGroupFeedback>(&group));
    fade.duration = kFadeTime;
    fade.realTime = true;
    return player;
}

// The selector hangs on the root rather than on Dynamic, so it does not depend on that canvas
// being active. The controller sits on the outer rect and the button component on the button
// inside it.
void BuildSpeedSelector(engine::GameObject& root) {
    RectTransform& speedRect =
        UiFactory::CreateRect(root.transform(), BattleHudTemplateBuilder::kBattleSpeedName, {240.0f, 96.0f});
    speedRect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    speedRect.SetAnchoredPosition({-150.0f, -260.0f});
    speedRect.gameObject().AddComponent<BattleSpeedController>();
    Button& speedButton =
        UiFactory::CreateButton(speedRect.transform(), BattleHudTemplateBuilder::kBattleSpeedButtonName,
                                BattleSpeedButton::Label(0), {240.0f, 96.0f});
    // The label is found by its child name. If it is absent, the pointer stays null, the shift
    // below is skipped and Setup still receives the null.
    engine::Transform* labelObject = speedButton.transform().Find("Text");
    Text* label = labelObject != nullptr ? labelObject->gameObject().GetComponent<Text>() : nullptr;
    if (label != nullptr) {
        RectTransform& labelRect = RectTransform::Of(label->gameObject());
        // Makes room for the icon at the left. For a label stretched over the 240 wide button with
        // a centred pivot, the width becomes 240 - 60 = 180 and the shift of 30 moves it from
        // 30..210 to 60..240.
        labelRect.SetAnchoredPosition({30.0f, 0.0f});
        labelRect.SetSizeDelta({-60.0f, 0.0f});
    }
    const std::vector<std::string> sprites = BattleHudTemplateBuilder::SpeedSprites();
    // The first sprite goes with the Label(0) text above, so picture and text both start on choice
    // 0.
    Image& icon =
        UiFactory::CreateImage(speedButton.transform(), "Icon", sprites.front(), kWhite, {56.0f, 56.0f});
    // The icon lies over the button and must not take the touch meant for it.
    icon.SetRaycastTarget(false);
    RectTransform& iconRect = RectTransform::Of(icon.gameObject());
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetAnchoredPosition({40.0f, 0.0f});
    auto& speed = speedButton.gameObject().AddComponent<BattleSpeedButton>();
    speed.Setup(label, &icon, sprites);
}

}  // namespace

// The position in the list is the index of the speed choice, so the order matters. The list must
// not be empty, because BuildSpeedSelector takes its front.
std::vector<std::string> BattleHudTemplateBuilder::SpeedSprites() {
    return {"Icon/play", "Icon/fast-forward", "Icon/rocket"};
}

engine::TemplateRef<BattleRoundPanel> BattleHudTemplateBuilder::Build() {
    return engine::Template(kName, [](engine::GameObject& root) {
        root.SetActive(false);
        RectTransform& rootRect = RectTransform::Of(root);
        rootRect.Stretch();

        RectTransform& dynamicRect = UiFactory::CreateStretched(root.transform(), "Dynamic");
        Canvas& dynamicCanvas = dynamicRect.gameObject().AddComponent<Canvas>();
        // Hidden separately from the root: activating the root shows the speed selector, but the
        // content on this canvas stays hidden until Dynamic is activated too.
        dynamicRect.gameObject().SetActive(false);
        engine::Transform& dynamic = dynamicRect.transform();

        auto& panel = root.AddComponent<BattleRoundPanel>();
        panel.SetCanvases(&dynamicCanvas);

        // The wave counter.
        Text& wave = UiFactory::CreateText(dynamic, "WaveText", BattleRoundPanel::WaveLabel(1, 1),
                                           BattleRoundPanel::kWaveFontSize, kWhite, {420.0f, 40.0f});
        wave.SetAlignment(TextAnchor::MiddleCenter);
        TopCentre(RectTransform::Of(wave.gameObject()), 90.0f);
        // The scale enlarges the box along with the letters: 420 x 40 at 2.2 covers 924 x 88,
        // which still fits a width of 1080.
        wave.transform().SetLocalScale(glm::vec3(kTextScale, kTextScale, 1.0f));
        panel._waveText = &wave;

        // The experience bar: not touchable, faded with its own group, its text on it and the skill glow
        // around it.
        Slider& bar = UiFactory::CreateSlider(dynamic, "ExpBar", {700.0f, 52.0f}, false);
        TopCentre(RectTransform::Of(bar.gameObject()), 175.0f);
        bar.SetInteractable(false);
        // With a range of 0 to 1 the slider's value is the share of progress. The start value is
        // set without notifying, so building the bar does not report a change.
        bar.SetMinValue(0.0f);
        bar.SetMaxValue(1.0f);
        bar.SetValueWithoutNotify(0.0f);
        // The restyling of the background and the fill is optional: where the child or its Image
        // is absent, the slider keeps the look the factory gave it.
        if (engine::Transform* back = bar.transform().Find("Background")) {
            if (auto* image = back->gameObject().GetComponent<Image>()) {
                image->SetSprite(UiSprites::kRoundedPanel);
                image->SetColor(kBarBack);
                image->SetRaycastTarget(false);
            }
        }
        if (RectTransform* fill = bar.fillRect()) {
            if (auto* image = fill->gameObject().GetComponent<Image>()) {
                image->SetSprite(UiSprites::kRoundedPanel);
                image->SetColor(kGold);
            }
        }
        // The outline is 36 units larger than the 700 x 52 bar in both directions, which leaves a
        // rim of 18 on each side when centred.
        Image& glow = UiFactory::CreateImage(bar.transform(), "Glow", UiSprites::kRoundedOutline,
                                             {1.0f, 0.95f, 0.45f, 1.0f}, {736.0f, 88.0f});
        glow.SetType(ImageType::Sliced);
        glow.SetRaycastTarget(false);
        glow.gameObject().SetActive(false);
        // The panel keeps its glow objects in a list; this one enters it inactive.
        panel._objectSkill.emplace_back(&glow.gameObject());
        Text& exp = UiFactory::CreateText(bar.transform(), "ExpText", "", BattleRoundPanel::kExpFontSize,
                                          kWhite, {300.0f, 24.0f});
        exp.SetAlignment(TextAnchor::MiddleCenter);
        exp.SetRaycastTarget(false);
        // At 1.8 the 300 x 24 box covers 540 x 43.2, so it stays inside the 700 x 52 bar.
        exp.transform().SetLocalScale(glm::vec3(1.8f, 1.8f, 1.0f));
        panel._expText = &exp;
        panel._sliderUpgradeProgress = &bar;
        // The group sits on the bar itself, so the fade takes the glow and the text, its children,
        // along with it.
        CanvasGroup& barGroup = bar.gameObject().AddComponent<CanvasGroup>();
        barGroup.SetBlocksRaycasts(false);
        panel._feedbackPlayerSliderExp = &AddFade(root, barGroup);

        // The round's selected skills, in pick order.
        RectTransform& skillsRect = UiFactory::CreateRect(dynamic, "SelectedSkills", {600.0f, 90.0f});
        TopCentre(skillsRect, 265.0f);
        auto& row = skillsRect.gameObject().AddComponent<HorizontalLayoutGroup>();
        row.SetSpacing(14.0f);
        row.SetChildAlignment(TextAnchor::MiddleCenter);
        // Without forced expansion the icons stay packed around the middle instead of being spread
        // over the row. Seven icons of 72 with gaps of 14 take 7 * 72 + 6 * 14 = 588 of the 600
        // units.
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
        auto& skills = skillsRect.gameObject().AddComponent<Velto::Runeclash::UI::SelectedSkillsStatusView>();
        // The row is its own container, so icons placed in it are arranged by the layout group
        // added above.
        skills._container = &skillsRect.transform();
        // The icon is the skill's glyph, ringed.
        skills._template = engine::Template("SkillStatusIcon", [](engine::GameObject& icon) {
            // No sprite is chosen here, as the glyph depends on the skill; the template fixes just
            // its colour, size and ring.
            Image& glyph = icon.AddComponent<Image>();
            glyph.SetColor(kWhite);
            glyph.SetRaycastTarget(false);
            RectTransform::Of(icon).SetSizeDelta({72.0f, 72.0f});
            Image& ring =
                UiFactory::CreateImage(icon.transform(), "Ring", UiSprites::kRing, kGold, {92.0f, 92.0f});
            ring.SetRaycastTarget(false);
        });

        // The debug speed slider, shown when the balance asks for it.
        Slider& debug = UiFactory::CreateSlider(dynamic, "DebugSpeedSlider", {560.0f, 40.0f});
        TopCentre(RectTransform::Of(debug.gameObject()), 350.0f);
        debug.SetMinValue(0.0f);
        debug.SetMaxValue(5.0f);
        // Starts at 1 within 0 to 5, again without notifying, so creating the slider does not
        // change the speed.
        debug.SetValueWithoutNotify(1.0f);
        debug.gameObject().SetActive(false);
        panel._debugGameSpeedSlider = &debug;

        // The wave banner: a line across, an icon above it and the revealed text.
        RectTransform& bannerRect = UiFactory::CreateRect(dynamic, "Banner", {900.0f, 200.0f});
        bannerRect.SetAnchoredPosition({0.0f, 160.0f});
        Image& line = UiFactory::CreateImage(bannerRect.transform(), "Line", UiSprites::kRoundedPanel,
                                             {0.1f, 0.06f, 0.2f, 0.55f}, {900.0f, 110.0f});
        line.SetType(ImageType::Sliced);
        line.SetRaycastTarget(false);
        // The banner starts unseen without being inactive: the line has no width, the flag below
        // has alpha 0 and the text is empty. The animation component receives all three parts to
        // bring them in.
        line.transform().SetLocalScale({0.0f, 1.0f, 1.0f});
        Image& flag = UiFactory::CreateImage(bannerRect.transform(), "Icon", "Icon/flag",
                                             {1.0f, 0.82f, 0.2f, 0.0f}, {80.0f, 80.0f});
        flag.SetRaycastTarget(false);
        RectTransform::Of(flag.gameObject()).SetAnchoredPosition({0.0f, 100.0f});
        Text& bannerText =
            UiFactory::CreateText(bannerRect.transform(), "Text", "", 72, kGold, {880.0f, 110.0f});
        bannerText.SetAlignment(TextAnchor::MiddleCenter);
        bannerText.SetRaycastTarget(false);
        auto& banner = bannerText.gameObject().AddComponent<Velto::Runeclash::UI::ShowTextAnimation>();
        banner._linePanel = &line.transform();
        banner._iconPanel = &flag;
        // The curve rises from 0 at time 0 to 1 at time 1, slow at both ends, and passes 0.5
        // halfway.
        banner._alpha = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        panel._showTextAnimation = &banner;

        BuildSpeedSelector(root);
    });
}

// Call this once for a given layer: AddFade would put a second player on it at the next call. The
// panel stores plain pointers, so the bars must stay alive while it uses them.
void BattleHudTemplateBuilder::LinkHealthBars(BattleRoundPanel& panel, HealthBarsContainer& bars,
                                              engine::ui::Canvas& canvas) {
    engine::GameObject& layer = bars.gameObject();
    CanvasGroup* group = layer.GetComponent<CanvasGroup>();
    // A group already on the layer is reused and keeps its own raycast setting; touches are let
    // through just for one created here.
    if (group == nullptr) {
        group = &layer.AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(false);
    }
    panel._healthBars = &bars;
    panel._feedbackPlayerHealthBarsContainer = &AddFade(layer, *group);
    // Without the indicators' child the panel's damage text player is left as it was; a child that
    // has no player sets it to null.
    if (engine::Transform* texts = canvas.transform().Find(BattleCanvasSeam::kIndicatorsName)) {
        panel._feedbackPlayerDamageText = texts->gameObject().GetComponent<FeedbackPlayer>();
    }
}
