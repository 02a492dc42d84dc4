/*
 * Builds UI elements as small trees of game objects and returns the main component of each, so the
 * caller can go on adjusting it. CreateRect and CreateStretched make the bare objects; the image,
 * panel and text builders put a graphic on top of CreateRect, and the composite controls are
 * assembled from those. A composite first builds its graphics, then adds the controlling component
 * and hands it pointers to the parts it drives. Nothing is kept between calls. Sizes inside a
 * control are mostly fractions of its height, so proportions hold at other scales.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

Canvas& UiFactory::CreateCanvas(const std::string& name, const glm::vec2& referenceResolution,
                                int sortingOrder, float matchWidthOrHeight) {
    engine::GameObject& object = engine::GameObject::Create(name);
    RectTransform::Of(object);
    // The scaler gets its mode, reference resolution and match value before the canvas is added,
    // so the canvas never shares the object with a half-configured scaler.
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(referenceResolution);
    scaler.SetMatchWidthOrHeight(matchWidthOrHeight);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform& UiFactory::CreateRect(engine::Transform& parent, const std::string& name,
                                     const glm::vec2& size) {
    engine::GameObject& object = parent.gameObject().CreateChild(name);
    RectTransform& rt = RectTransform::Of(object);
    // A new object sits at the parent's pivot, which need not be its centre.
    rt.SetSizeDeltaAndAnchoredPosition(size, {0.0f, 0.0f});
    return rt;
}

RectTransform& UiFactory::CreateStretched(engine::Transform& parent, const std::string& name) {
    engine::GameObject& object = parent.gameObject().CreateChild(name);
    RectTransform& rt = RectTransform::Of(object);
    rt.Stretch();
    return rt;
}

Image& UiFactory::CreateImage(engine::Transform& parent, const std::string& name, const std::string& sprite,
                              const glm::vec4& color, const glm::vec2& size) {
    RectTransform& rt = CreateRect(parent, name, size);
    Image& image = rt.gameObject().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

Image& UiFactory::CreatePanel(engine::Transform& parent, const std::string& name, const glm::vec4& color,
                              const glm::vec2& size) {
    Image& image = CreateImage(parent, name, UiSprites::kRoundedPanel, color, size);
    // The rounded panel sprite has 16-pixel borders in UiSprites, so sliced drawing keeps its
    // corners in shape while the middle stretches to the panel's size.
    image.SetType(ImageType::Sliced);
    return image;
}

Text& UiFactory::CreateText(engine::Transform& parent, const std::string& name, const std::string& text,
                            int fontSize, const glm::vec4& color, const glm::vec2& size) {
    RectTransform& rt = CreateRect(parent, name, size);
    Text& t = rt.gameObject().AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetColor(color);
    t.SetAlignment(TextAnchor::MiddleCenter);
    // Text lets touches through by default, so a label lying over a button or dropdown does not
    // catch the tap meant for the background under it. CreateToggle turns this back on for its own
    // label.
    t.SetRaycastTarget(false);
    return t;
}

Button& UiFactory::CreateButton(engine::Transform& parent, const std::string& name, const std::string& label,
                                const glm::vec2& size, const glm::vec4& color) {
    // The panel's object is the button's object: image and button sit side by side, and the image
    // is both the look and the touch area.
    Image& background = CreatePanel(parent, name, color, size);
    Button& button = background.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&background);
    // The font size is 40% of the height, cut to a whole number: a height of 96 gives 38.4, so 38.
    Text& text = CreateText(background.transform(), "Text", label, static_cast<int>(size.y * 0.4f),
                            {1.0f, 1.0f, 1.0f, 1.0f}, size);
    // Stretching replaces the fixed size given above, so the label keeps covering the button when
    // the caller resizes it later.
    RectTransform::Of(text.gameObject()).Stretch();
    return button;
}

Slider& UiFactory::CreateSlider(engine::Transform& parent, const std::string& name, const glm::vec2& size,
                                bool withHandle) {
    // The root carries the Slider but no graphic of its own; background, fill and handle are
    // separate objects below it. Children are created back to front: background, then fill, then
    // handle.
    RectTransform& root = CreateRect(parent, name, size);
    engine::Transform& t = root.transform();
    Image& background = CreateImage(t, "Background", UiSprites::kBar, {0.2f, 0.2f, 0.25f, 1.0f}, size);
    background.SetType(ImageType::Sliced);
    RectTransform::Of(background.gameObject()).Stretch();

    // The fill gets a stretched parent of its own, so that its anchors are fractions of the whole
    // bar.
    RectTransform& fillArea = CreateStretched(t, "Fill Area");
    Image& fill = CreateImage(fillArea.transform(), "Fill", UiSprites::kBar, {0.3f, 0.8f, 0.35f, 1.0f}, size);
    fill.SetType(ImageType::Sliced);
    fill.SetRaycastTarget(false);
    RectTransform& fillRect = RectTransform::Of(fill.gameObject());
    // A zero size delta means the fill adds nothing to the span between its anchors. The `size`
    // passed to CreateImage would otherwise be added to that span and push the fill past the bar.
    fillRect.SetSizeDelta({0.0f, 0.0f});

    Slider& slider = root.gameObject().AddComponent<Slider>();
    slider.SetTargetGraphic(&background);
    slider.SetFillRect(&fillRect);
    // Without a handle the slider is given no handle rect and shows only background and fill,
    // which suits a progress bar.
    if (withHandle) {
        RectTransform& area = CreateStretched(t, "Handle Slide Area");
        Image& handle = CreateImage(area.transform(), "Handle", UiSprites::kCircle, {1.0f, 1.0f, 1.0f, 1.0f},
                                    {size.y * 1.4f, 0.0f});
        RectTransform& handleRect = RectTransform::Of(handle.gameObject());
        // The delta is added to the span of the anchors. For a height of 40 it is 56 by 16: with
        // anchors spanning the bar's height and together in width, the handle measures 56 by 40 +
        // 16 = 56, and the circle stays round.
        handleRect.SetSizeDelta({size.y * 1.4f, size.y * 0.4f});
        slider.SetHandleRect(&handleRect);
    }
    return slider;
}

Toggle& UiFactory::CreateToggle(engine::Transform& parent, const std::string& name, const std::string& label,
                                const glm::vec2& size) {
    // The root holds the Toggle, with the box and the label as its children, so that a touch on
    // either one belongs to the same control.
    RectTransform& root = CreateRect(parent, name, size);
    engine::Transform& t = root.transform();
    Image& box =
        CreateImage(t, "Background", UiSprites::kRoundedPanel, {1.0f, 1.0f, 1.0f, 1.0f}, {size.y, size.y});
    box.SetType(ImageType::Sliced);
    RectTransform& boxRect = RectTransform::Of(box.gameObject());
    // Moves the square box from the centre to the left edge, with its width again equal to the
    // control's height.
    boxRect.SetInsetAndSizeFromParentEdge(RectEdge::Left, 0.0f, size.y);
    Image& check = CreateImage(box.transform(), "Checkmark", "Icon/check", {0.15f, 0.6f, 0.2f, 1.0f},
                               {size.y * 0.8f, size.y * 0.8f});
    // The check mark covers most of the box, so it must let touches through to the box behind it.
    check.SetRaycastTarget(false);
    Text& text =
        CreateText(t, "Label", label, static_cast<int>(size.y * 0.5f), {1.0f, 1.0f, 1.0f, 1.0f}, size);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetRaycastTarget(true);  // a tap on the label flips the toggle too
    RectTransform& textRect = RectTransform::Of(text.gameObject());
    textRect.Stretch();
    // Must follow Stretch, because the offset is measured from the stretched anchors. For a height
    // of 50 the text starts at 60, which leaves 10 units after the 50-unit box.
    textRect.SetOffsetMin({size.y * 1.2f, 0.0f});
    Toggle& toggle = root.gameObject().AddComponent<Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetGraphic(&check);
    return toggle;
}

Dropdown& UiFactory::CreateDropdown(engine::Transform& parent, const std::string& name,
                                    const std::vector<std::string>& options, const glm::vec2& size) {
    Image& background = CreatePanel(parent, name, {1.0f, 1.0f, 1.0f, 1.0f}, size);
    // The caption starts blank; the dropdown writes into it through the pointer set below.
    Text& caption = CreateText(background.transform(), "Label", std::string(),
                               static_cast<int>(size.y * 0.45f), {0.1f, 0.1f, 0.1f, 1.0f}, size);
    caption.SetAlignment(TextAnchor::MiddleLeft);
    RectTransform& captionRect = RectTransform::Of(caption.gameObject());
    captionRect.Stretch();
    captionRect.SetOffsetMin({12.0f, 0.0f});
    Dropdown& dropdown = background.gameObject().AddComponent<Dropdown>();
    dropdown.SetTargetGraphic(&background);
    // Rows of the opened list get the height of the closed control.
    dropdown.SetItemHeight(size.y);
    // The caption is linked before the options are added, so it is already there when the first
    // option arrives.
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions(options);
    return dropdown;
}

// Nests three objects: the background carries the ScrollRect, the viewport clips, and the content
// grows with its items. Items belong under the content, not under the returned object.
ScrollRect& UiFactory::CreateScrollView(engine::Transform& parent, const std::string& name,
                                        const glm::vec2& size, bool vertical, float spacing) {
    Image& background = CreateImage(parent, name, std::string(), {0.0f, 0.0f, 0.0f, 0.25f}, size);
    RectTransform& viewport = CreateStretched(background.transform(), "Viewport");
    // The mask needs a graphic on its own object. SetShowMaskGraphic(false) below keeps this one
    // from being drawn, yet it still takes touches, so a drag can begin in the gaps between items.
    Image& viewportImage = viewport.gameObject().AddComponent<Image>();
    viewportImage.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    viewport.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);

    RectTransform& content = CreateRect(viewport.transform(), "Content", size);
    ContentSizeFitter& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    if (vertical) {
        // Anchors along the top edge with the pivot at the top centre: when the fitter changes the
        // height, the content grows downwards and its first row stays in place.
        content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        // Zero width delta makes the content exactly as wide as the viewport. The height is only a
        // starting value, since the fitter sets it from the items.
        content.SetSizeDelta({0.0f, size.y});
        content.SetAnchoredPosition({0.0f, 0.0f});
        VerticalLayoutGroup& group = content.gameObject().AddComponent<VerticalLayoutGroup>();
        group.SetSpacing(spacing);
        group.SetChildAlignment(TextAnchor::UpperCenter);
        group.SetChildControlWidth(true);
        group.SetChildForceExpandWidth(true);
        // Only the scrolling axis is fitted. The width comes from the anchors, and fitting it too
        // would set the two against each other.
        fitter.SetVerticalFit(FitMode::PreferredSize);
    } else {
        // The same layout turned sideways: held at the left edge, as high as the viewport, growing
        // to the right.
        content.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content.SetPivot({0.0f, 0.5f});
        content.SetSizeDelta({size.x, 0.0f});
        content.SetAnchoredPosition({0.0f, 0.0f});
        HorizontalLayoutGroup& group = content.gameObject().AddComponent<HorizontalLayoutGroup>();
        group.SetSpacing(spacing);
        group.SetChildAlignment(TextAnchor::MiddleLeft);
        group.SetChildControlHeight(true);
        group.SetChildForceExpandHeight(true);
        fitter.SetHorizontalFit(FitMode::PreferredSize);
    }

    ScrollRect& scroll = background.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    // Exactly one axis scrolls, the one the fitter lets grow.
    scroll.SetHorizontal(!vertical);
    scroll.SetVertical(vertical);
    return scroll;
}

}  // namespace engine::ui
