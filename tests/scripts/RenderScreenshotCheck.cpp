// Opens a window, draws two lit boxes, a render texture, effects, a debug line, a filled bar, a sprite, a
// text and a box over the UI between a panel and a title (the main camera also rendering its depth texture),
// saves
// the window as a PNG, reads the file back and checks the pixels where each thing must be. Run it under a
// display (xvfb-run).
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/TtfFontBackend.h"

#include "tests/scripts/ScreenshotChecks.h"

using engine::GameObject;
using namespace engine::render;

using namespace screenshot_checks;

namespace {

// Gives each box its own material under the object's name and returns the renderer, so a caller
// can reach the object again through gameObject(). The scale of 1.5 and the 30 degree turn about y
// apply to every box; the over-UI box has to undo both afterwards.
MeshRenderer& AddBox(const std::string& name, const glm::vec3& position, const Color& color) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.transform().SetLocalScale(glm::vec3(1.5f));
    go.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    return go.AddComponent<MeshRenderer>(PrimitiveType::Box, std::make_shared<Material>(name, color));
}

}  // namespace

// Sets up the whole scene and the overlay callback first, lets the application run until the
// screenshot is taken, then samples the saved PNG at points worked out from the same cameras and
// rectangles that drew it. Returns 1 if no window opens or the picture cannot be read, otherwise
// what Finish() gives.
int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "render_screenshot.png";
    engine::render::FontLibrary::SetDefaultBackend(
        [] { return std::make_unique<engine::render::TtfFontBackend>(); });
    // The switch is looked for only as the second argument, so the output path has to be given
    // before it.
    const bool desktopGl = argc > 2 && std::strcmp(argv[2], "--desktop-gl") == 0;
    engine::World world;

    GameObject& camObject = GameObject::Create("Main Camera");
    camObject.transform().SetPosition({0.0f, 3.0f, -8.0f});
    // Looking at the origin puts it in the middle of the screen. The boxes at x -1.6 and 1.6 reach
    // about 1.02 to each side once turned, which leaves a gap there for the background check.
    camObject.transform().LookAt(glm::vec3(0.0f));
    Camera& camera = camObject.AddComponent<Camera>();
    camera.SetMainCameraTag(true);
    camera.SetBackgroundColor({0.1f, 0.1f, 0.12f, 1.0f});
    camera.SetDepthTextureMode(true);

    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50.0f, 20.0f, 0.0f});
    sun.AddComponent<Light>();

    const glm::vec3 redPosition(-1.6f, 0.0f, 0.0f);
    const glm::vec3 bluePosition(1.6f, 0.0f, 0.0f);
    AddBox("RedBox", redPosition, {0.9f, 0.1f, 0.1f, 1.0f});
    AddBox("BlueBox", bluePosition, {0.1f, 0.2f, 0.9f, 1.0f});

    // A second camera draws the red box into a texture that an image shows.
    auto preview = std::make_shared<RenderTexture>("Preview", 128, 128);
    GameObject& previewObject = GameObject::Create("PreviewCam");
    // Three units in front of the red box on its z axis, with no turn set, so the box falls in the
    // middle of the texture and the green background is left in its corners.
    previewObject.transform().SetPosition(redPosition + glm::vec3(0.0f, 0.0f, -3.0f));
    Camera& previewCamera = previewObject.AddComponent<Camera>();
    previewCamera.SetTargetTexture(preview);
    previewCamera.SetBackgroundColor({0.0f, 0.6f, 0.0f, 1.0f});

    // Effects, drawn but not checked by pixel.
    GameObject& sparks = GameObject::Create("Sparks");
    sparks.transform().SetPosition({0.0f, 1.5f, 0.0f});
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.loop = true;
    particles.startColor = {1.0f, 0.6f, 0.1f, 1.0f};
    particles.burstCount = 40;
    particles.startSpeed = 1.0f;
    GameObject& bullet = GameObject::Create("Bullet");
    auto& trail = bullet.AddComponent<TrailRenderer>();
    trail.startColor = {0.9f, 0.9f, 1.0f, 1.0f};
    trail.startWidth = 0.3f;
    // No frame runs while the scene is built, so the trail is fed by hand: 21 samples from x -2 to
    // 2, at times 0 to 0.2.
    for (int i = 0; i <= 20; ++i) {
        bullet.transform().SetPosition({-2.0f + 0.2f * static_cast<float>(i), 2.2f, 0.0f});
        trail.Sample(static_cast<float>(i) * 0.01f);
    }

    // The over-UI layer: a box on a layer of its own, seen only by a camera that draws it over the UI between
    // a panel (order 0) and a title strip (order 10).
    constexpr int kOverUiLayer = 5;
    // Layer 5 is the bit value 32. Both scene cameras leave it out and the over-UI camera draws
    // nothing else, so the cyan box can reach the picture only through that camera.
    camera.SetCullingMask(~(1u << kOverUiLayer));
    previewCamera.SetCullingMask(~(1u << kOverUiLayer));
    const glm::vec3 overUiBoxPosition(40.0f, 0.0f, 0.0f);
    MeshRenderer& overUiBox = AddBox("OverUiBox", overUiBoxPosition, {0.1f, 0.9f, 0.9f, 1.0f});
    overUiBox.gameObject().SetLayer(kOverUiLayer);
    // Undoes AddBox's turn and scale. The front face then lies flat at z -0.5 with its corners 0.5
    // from the centre, which are the offsets overUiHalf projects.
    overUiBox.gameObject().transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    overUiBox.gameObject().transform().SetLocalScale(glm::vec3(1.0f));
    GameObject& overUiObject = GameObject::Create("OverUiCam");
    // Seen low on the right, clear of the other checked pictures.
    overUiObject.transform().SetPosition(overUiBoxPosition + glm::vec3(-2.6f, 3.77f, -12.0f));
    Camera& overUiCamera = overUiObject.AddComponent<Camera>();
    overUiCamera.SetCullingMask(1u << kOverUiLayer);
    overUiCamera.SetOverUiSortingOrder(5);
    // Around the box on screen: the panel a wide rectangle, the title a strip across its upper part.
    // Sizes follow the box's size on screen (half its front face), whatever the window's size.
    const auto overUiHalf = [&] {
        // Both points lie on the face nearest the camera, at the same depth, so the difference of
        // their screen heights is half the face's height in pixels.
        const glm::vec3 centre = overUiCamera.WorldToScreenPoint(overUiBoxPosition + glm::vec3(0, 0, -0.5f));
        const glm::vec3 corner =
            overUiCamera.WorldToScreenPoint(overUiBoxPosition + glm::vec3(0.5f, 0.5f, -0.5f));
        return std::abs(corner.y - centre.y);
    };
    const auto overUiPanel = [&] {
        const glm::vec3 p = overUiCamera.WorldToScreenPoint(overUiBoxPosition);
        // The panel reaches 1.6 times the box's half size from the centre, so it shows all round
        // the box. With a half size of 50 pixels it is a square of 160.
        const float h = overUiHalf() * 1.6f;
        return Rect{p.x - h, p.y - h, 2.0f * h, 2.0f * h};
    };
    const auto overUiTitle = [&] {
        const glm::vec3 p = overUiCamera.WorldToScreenPoint(overUiBoxPosition);
        const float h = overUiHalf();
        // The strip runs from 0.3 to 0.6 of the half size above the centre, inside the box's face,
        // and is as wide as the panel. With a half size of 50 it covers 15 to 30 pixels above the
        // centre.
        return Rect{p.x - 1.6f * h, p.y + 0.3f * h, 3.2f * h, 0.3f * h};
    };

    auto& render = world.Extension<RenderSystem>();
    // These rectangles are in screen pixels counted from the bottom left, and the checks below
    // reuse them. They do not scale with the window: the text's rows end at 920, so a window less
    // tall than that would not hold them.
    const Rect barBack{70.0f, 80.0f, 400.0f, 30.0f};
    const Rect textRect{0.0f, 820.0f, 540.0f, 100.0f};
    const Rect circleRect{230.0f, 150.0f, 80.0f, 80.0f};
    const Rect previewRect{400.0f, 660.0f, 128.0f, 128.0f};
    const glm::vec3 lineFrom(-3.0f, -2.0f, 0.0f);
    const glm::vec3 lineTo(3.0f, -2.0f, 0.0f);
    // Everything is captured by reference, so the locals used here must live until app.Run()
    // returns. The panel and the title are worked out inside the callback because their projection
    // depends on the screen's size, and the window is not open yet at this point.
    render.overlayRequested().Add([&](OverlayBatch& batch) {
        render.DrawLine(lineFrom, lineTo, {1.0f, 0.0f, 1.0f, 1.0f});
        OverlayQuad back;
        back.rect = barBack;
        back.color = {0.3f, 0.3f, 0.3f, 1.0f};
        batch.AddQuad(back);
        // Copying the background quad keeps both on the same rectangle. Half filled, the green
        // covers x 70 to 270 of 70 to 470, and order 1 puts it over the grey.
        OverlayQuad fill = back;
        fill.color = {0.1f, 0.8f, 0.2f, 1.0f};
        fill.fillAmount = 0.5f;
        fill.sortingOrder = 1;
        batch.AddQuad(fill);
        OverlayQuad circle;
        circle.rect = circleRect;
        circle.sprite = SpriteLibrary::kCircle;
        circle.color = {1.0f, 0.9f, 0.1f, 1.0f};
        batch.AddQuad(circle);
        OverlayQuad shown;
        shown.rect = previewRect;
        shown.texture = preview;
        batch.AddQuad(shown);
        OverlayQuad panel;
        panel.rect = overUiPanel();
        panel.color = {0.35f, 0.0f, 0.35f, 1.0f};
        batch.AddQuad(panel);
        OverlayQuad strip;
        strip.rect = overUiTitle();
        strip.color = {1.0f, 1.0f, 1.0f, 1.0f};
        strip.sortingOrder = 10;
        batch.AddQuad(strip);
        OverlayText title;
        title.text = "Runeclash";
        title.font = "Bold";
        title.fontSize = 64;
        title.rect = textRect;
        batch.AddText(title);
    });

    engine::platform::ApplicationOptions options;
    options.audio = false;
    options.screenshotPath = path;
    options.screenshotFrame = 3;
    options.quitAfterScreenshot = true;
    // An upper bound: the run normally ends with the screenshot at frame 3, but it also ends if
    // none is ever taken, and then saved stays false and its check fails.
    options.maxFrames = 10;
    options.window.preferGles = !desktopGl;
    engine::platform::Application app(world, options);
    if (!app.Open()) {
        std::fprintf(stderr, "No window: %s\n", app.headlessReason().c_str());
        return 1;
    }
    std::printf("GL: %s (%s)\n", app.window()->glVersion().c_str(),
                app.window()->isGlEs() ? "ES" : "desktop");
    bool saved = false;
    GLenum glError = GL_NO_ERROR;
    render.screenshotTaken().Add([&](const std::string&, bool ok) {
        saved = ok;
        // The error is read here because glGetError needs the current context, which cannot be
        // counted on once Run has returned. GL holds an error until it is read, so one raised
        // earlier in the run can show up here too.
        glError = glGetError();
    });
    app.Run();
    Check(saved, "screenshot saved to " + path);
    Check(glError == GL_NO_ERROR, "no GL error (" + std::to_string(glError) + ")");

    const glm::ivec2 screen = render.screenSize();
    const auto image = PngFile::Read(path);
    Check(image.has_value(), "screenshot reads back");
    // A failed Check does not end the program, so the missing picture needs its own return before
    // it is used.
    if (!image) {
        return 1;
    }
    // The sampling below takes screen coordinates as picture coordinates, which holds only while
    // the two sizes agree.
    Check(image->width == screen.x && image->height == screen.y, "picture is the window's size");

    // Screen points count from the bottom; the picture's rows from the top.
    auto at = [&](float x, float y) {
        // Turns the rows over: in a picture 960 high, y 0 is row 959 and y 95 is row 864.
        return image->Pixel(static_cast<int>(x), image->height - 1 - static_cast<int>(y));
    };
    const glm::vec3 red = camera.WorldToScreenPoint(redPosition);
    const glm::vec3 blue = camera.WorldToScreenPoint(bluePosition);
    const auto redPixel = at(red.x, red.y);
    const auto bluePixel = at(blue.x, blue.y);
    // Lighting changes how bright the box is, so the test asks mainly for the proportion between
    // the channels and only a modest least brightness.
    Check(redPixel.r > 100 && redPixel.r > 2 * redPixel.g && redPixel.r > 2 * redPixel.b,
          "red box where the camera puts it " + Describe(redPixel));
    Check(bluePixel.b > 100 && bluePixel.b > 2 * bluePixel.r && bluePixel.b > bluePixel.g,
          "blue box where the camera puts it " + Describe(bluePixel));
    const auto background = at(static_cast<float>(screen.x) * 0.5f, static_cast<float>(screen.y) * 0.5f);
    // The clear colour 0.1, 0.1, 0.12 comes to about 26, 26 and 31 of 255, just under these
    // limits.
    Check(background.r < 40 && background.g < 40 && background.b < 45,
          "background colour " + Describe(background));

    const float barY = barBack.y + barBack.height * 0.5f;
    // The samples lie at x 170 and 370, well to either side of the fill's end at 270. The unfilled
    // grey of 0.3 is about 77, inside the 60 to 90 asked for.
    const auto filled = at(barBack.x + barBack.width * 0.25f, barY);
    const auto empty = at(barBack.x + barBack.width * 0.75f, barY);
    Check(filled.g > 150 && filled.r < 80, "bar filled on the left half " + Describe(filled));
    Check(empty.r > 60 && empty.r < 90 && empty.g < 90, "bar empty on the right half " + Describe(empty));
    const auto circleCentre = at(circleRect.center().x, circleRect.center().y);
    // Two pixels in from the corner is about 54 from the centre, outside the circle's radius of
    // 40. A sprite drawn as a plain square would be yellow here and fail.
    const auto circleCorner = at(circleRect.x + 2.0f, circleRect.y + 2.0f);
    Check(circleCentre.r > 200 && circleCentre.g > 180 && circleCentre.b < 80,
          "circle sprite " + Describe(circleCentre));
    Check(circleCorner.r < 40, "outside the circle shows the scene " + Describe(circleCorner));

    // The preview's background green of 0.6 is 153, and four pixels in from the corner keeps clear
    // of the box and of the quad's edge.
    const auto previewCorner = at(previewRect.x + 4.0f, previewRect.y + 4.0f);
    const auto previewCentre = at(previewRect.center().x, previewRect.center().y);
    Check(previewCorner.g > 120 && previewCorner.r < 40,
          "render texture shows its camera's background " + Describe(previewCorner));
    Check(previewCentre.r > 100 && previewCentre.r > 2 * previewCentre.g,
          "render texture shows the red box " + Describe(previewCentre));

    const glm::vec3 overUi = overUiCamera.WorldToScreenPoint(overUiBoxPosition);
    // Below the centre, so on the box's face but clear of the title strip. Red tells the two
    // layers apart: about 89 for the panel, much less for the cyan box.
    const auto overPanel = at(overUi.x, overUi.y - 0.3f * overUiHalf());
    // The strip's middle is 0.45 of the half size above the centre, where the box's face lies too,
    // so white here proves the order and not just that the strip was drawn.
    const auto underTitle = at(overUi.x, overUiTitle().center().y);
    // The panel's lower left corner is beyond the box's edge and below the strip, so only the
    // panel can colour it.
    const auto panelOnly = at(overUiPanel().x + 4.0f, overUiPanel().y + 4.0f);
    Check(overPanel.g > 90 && overPanel.b > 90 && overPanel.r < 60,
          "the over-UI box lies over the panel " + Describe(overPanel));
    Check(underTitle.r > 200 && underTitle.g > 200 && underTitle.b > 200,
          "the title above the over-UI order covers the box " + Describe(underTitle));
    Check(panelOnly.r > 60 && panelOnly.b > 60 && panelOnly.g < 40,
          "the panel shows beside the box " + Describe(panelOnly));

    int textPixels = 0;
    // Counts bright pixels instead of testing one point, since where the glyphs fall depends on
    // the font. The rows are the text's own, 820 to 919, but the whole width of the screen is
    // scanned.
    for (int y = static_cast<int>(textRect.y); y < static_cast<int>(textRect.yMax()); ++y) {
        for (int x = 0; x < screen.x; ++x) {
            const auto p = at(static_cast<float>(x), static_cast<float>(y));
            textPixels += (p.r > 200 && p.g > 200 && p.b > 200) ? 1 : 0;
        }
    }
    Check(textPixels > 500, "title text drawn (" + std::to_string(textPixels) + " white pixels)");

    const auto& depth = camera.depthTexture();
    // Tests that the texture exists and has the right size, not the depths in it. The null test
    // has to come first, and 0 is never the name of a GL texture.
    Check(depth && depth->glTexture != 0 && depth->width == screen.x && depth->height == screen.y,
          "the main camera rendered its depth texture at the screen's size");

#ifndef NDEBUG
    // The middle of the line projects to a point on the drawn line. The line is thin and rounding
    // may move it by a row, so five rows around that point are tried until one is magenta.
    const glm::vec3 lineMiddle = camera.WorldToScreenPoint((lineFrom + lineTo) * 0.5f);
    bool lineSeen = false;
    for (int dy = -2; dy <= 2 && !lineSeen; ++dy) {
        const auto p = at(lineMiddle.x, lineMiddle.y + static_cast<float>(dy));
        lineSeen = p.r > 200 && p.b > 200 && p.g < 60;
    }
    Check(lineSeen, "the debug line crosses the screen where the camera puts it");
#endif

    return Finish();
}
