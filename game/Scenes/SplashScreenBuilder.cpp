/*
 * Builds the splash screen as one object tree under a root canvas: background, title, progress bar
 * and version label. Two local helpers do the repeated work, one placing a child by anchors and
 * the other turning an object into centred text. Components are wired from the inside out: the
 * fill image goes to the progress bar, and the bar goes to the controller that is returned.
 */
#include "game/Scenes/SplashScreenBuilder.h"

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Core/ProgressBar.h"
#include "game/Core/SplashScreenController.h"
#include "game/Plugins/UtilitiesBuild/BuildInfo/BuildInfoLabel.h"

namespace {

// Red, green, blue and alpha, each from 0 to 1; all four colours are opaque.
constexpr glm::vec4 kBackground{0.09f, 0.11f, 0.18f, 1.0f};
constexpr glm::vec4 kBarBack{0.2f, 0.23f, 0.32f, 1.0f};
constexpr glm::vec4 kBarFill{0.96f, 0.78f, 0.26f, 1.0f};
constexpr glm::vec4 kText{0.93f, 0.94f, 0.97f, 1.0f};

// A child stretched between two anchor points of its parent, with a margin in canvas units.
engine::GameObject& Element(engine::GameObject& parent, std::string name, glm::vec2 anchorMin,
                            glm::vec2 anchorMax, glm::vec2 size = glm::vec2(0.0f)) {
    engine::GameObject& child = parent.CreateChild(std::move(name));
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(child);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    // The size is added to the span between the anchors. With both anchors at {0.5, 0.6} the span
    // is zero, so {900, 200} is the full size; with anchors from 0 to 1 and a size of zero, the
    // child fills its parent.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return child;
}

engine::ui::Text& Label(engine::GameObject& object, std::string text, int size) {
    auto& label = object.AddComponent<engine::ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(kText);
    label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    // Text takes no touches, so they reach the background image behind it.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

SplashScreenController& SplashScreenBuilder::Build(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject(kObjectName);
    engine::ui::RectTransform::Of(root);
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::CanvasRenderMode::ScreenSpaceOverlay);
    // At 1000 the splash sorts above the game screens' overlay canvas, which uses 10, so it still
    // covers them once the game scene is loaded behind it.
    canvas.SetSortingOrder(kSortingOrder);
    auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ui::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    // Halfway between matching the width (0) and the height (1), so both count equally on screens
    // that are not 9:16.
    scaler.SetMatchWidthOrHeight(0.5f);

    // The background takes the touches, so nothing behind the splash can be pressed.
    Element(root, "Background", {0.0f, 0.0f}, {1.0f, 1.0f})
        .AddComponent<engine::ui::Image>()
        .SetColor(kBackground);
    Label(Element(root, "Title", {0.5f, 0.6f}, {0.5f, 0.6f}, {900.0f, 200.0f}), "Runeclash", 120);

    engine::GameObject& bar = Element(root, "ProgressBar", {0.5f, 0.25f}, {0.5f, 0.25f}, {800.0f, 48.0f});
    auto& back = bar.AddComponent<engine::ui::Image>();
    back.SetColor(kBarBack);
    back.SetRaycastTarget(false);
    auto& line = Element(bar, "Line", {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<engine::ui::Image>();
    line.SetColor(kBarFill);
    // The filled type makes the amount set below decide how much of the image is drawn. The image
    // itself spans the whole bar, and at 0 nothing of it shows.
    line.SetType(engine::ui::ImageType::Filled);
    line.SetFillMethod(engine::ui::FillMethod::Horizontal);
    line.SetFillOrigin(0);
    line.SetFillAmount(0.0f);
    line.SetRaycastTarget(false);
    auto& progress = bar.AddComponent<ProgressBar>();
    progress.Init(&line);

    engine::GameObject& version = Element(root, "Version", {0.5f, 0.05f}, {0.5f, 0.05f}, {900.0f, 60.0f});
    // The label starts with empty text and is handed to BuildInfoLabel on the same object.
    version.AddComponent<Velto::Utility::BuildInfoLabel>().Init(
        &Label(version, "", 36), Velto::Utility::BuildInfoDisplayType::version);

    auto& splash = root.AddComponent<SplashScreenController>();
    splash.Init(&progress);
    return splash;
}
