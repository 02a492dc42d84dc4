// Opens a window with a sample screen (a rounded panel, a button with a label, a half-filled bar, a clipped
// scroll list), saves it as a PNG, reads the file back and checks the pixels where each element must be, and
// that touches there hit the element shown. Run it under a display (xvfb-run).
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfFontBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"

#include "tests/scripts/ScreenshotChecks.h"

using engine::GameObject;
using namespace engine::ui;

using namespace screenshot_checks;

namespace {

// Compares red, green and blue only; alpha is ignored. The wanted channel is scaled to 0..255 and
// rounded, so 0.2 becomes 51 and, with the default tolerance, 39 to 63 pass. The slack absorbs
// small blending and rounding differences.
bool Near(const glm::u8vec4& p, const glm::vec4& c, int tolerance = 12) {
    auto close = [&](int v, float want) {
        return std::abs(v - static_cast<int>(want * 255.0f + 0.5f)) <= tolerance;
    };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "ui_screenshot.png";
    engine::render::FontLibrary::SetDefaultBackend(
        [] { return std::make_unique<engine::render::TtfFontBackend>(); });
    engine::World world;

    // Kept in a variable because the checks below expect this colour beside the panel and in its
    // cut corner.
    const glm::vec4 background{0.08f, 0.08f, 0.1f, 1.0f};
    GameObject& camObject = GameObject::Create("Main Camera");
    auto& camera = camObject.AddComponent<engine::render::Camera>();
    camera.SetMainCameraTag(true);
    camera.SetBackgroundColor(background);

    // Laid out for 1080 x 1920, shown in a 540 x 960 window.
    Canvas& canvas = UiFactory::CreateCanvas("Screen");
    engine::Transform& root = canvas.transform();

    const glm::vec4 panelColor{0.2f, 0.35f, 0.6f, 1.0f};
    Image& panel = UiFactory::CreatePanel(root, "Panel", panelColor, {900, 1500});

    const glm::vec4 buttonColor{0.9f, 0.45f, 0.1f, 1.0f};
    Button& button =
        UiFactory::CreateButton(panel.transform(), "PlayButton", "PLAY", {500, 140}, buttonColor);
    // With centred anchors the button spans 490 to 630 above the panel's middle, the bar 320 to
    // 380 and the list -550 to 50. That leaves bare panel between list and bar, where a row that
    // is not clipped would show.
    RectTransform::Of(button.gameObject()).SetAnchoredPosition({0, 560});

    const glm::vec4 barBack{0.15f, 0.15f, 0.15f, 1.0f};
    const glm::vec4 barFill{0.2f, 0.85f, 0.3f, 1.0f};
    Image& bar = UiFactory::CreateImage(panel.transform(), "ExpBarBack", std::string(), barBack, {700, 60});
    RectTransform::Of(bar.gameObject()).SetAnchoredPosition({0, 350});
    Image& fill = UiFactory::CreateImage(bar.transform(), "ExpBarFill", std::string(), barFill, {700, 60});
    RectTransform::Of(fill.gameObject()).Stretch();
    fill.SetType(ImageType::Filled);
    // Half filled, so the quarter point of the bar must show the fill and the three-quarter point
    // the back, both far from the edge between them.
    fill.SetFillAmount(0.5f);

    ScrollRect& list = UiFactory::CreateScrollView(panel.transform(), "List", {700, 600}, true, 20.0f);
    RectTransform::Of(list.gameObject()).SetAnchoredPosition({0, -250});
    const glm::vec4 rowColors[2] = {{0.95f, 0.95f, 0.95f, 1.0f}, {0.85f, 0.2f, 0.3f, 1.0f}};
    // Eight rows of 160 are 1280 high before any spacing, more than the 600 of the view, so some
    // rows always need clipping. The alternating colours tell neighbouring rows apart.
    for (int i = 0; i < 8; ++i) {
        Image& row = UiFactory::CreateImage(list.content()->transform(), "Row" + std::to_string(i),
                                            std::string(), rowColors[i % 2], {700, 160});
        Text& label = UiFactory::CreateText(row.transform(), "Label", "Item " + std::to_string(i + 1), 60,
                                            {0.1f, 0.1f, 0.1f, 1.0f}, {700, 160});
        RectTransform::Of(label.gameObject()).Stretch();
    }
    // Scrolled part way, so rows stick out of the viewport above and below.
    UiSystem& ui = world.Extension<UiSystem>();
    // A normalized position is a fraction of the distance the content can scroll, so the rows are
    // laid out before it is set.
    ui.UpdateLayout();
    list.SetVerticalNormalizedPosition(0.55f);

    engine::platform::ApplicationOptions options;
    options.audio = false;
    options.screenshotPath = path;
    options.screenshotFrame = 3;
    options.quitAfterScreenshot = true;
    // Ends the run even when the screenshot of frame 3 does not come; the check on the saved flag
    // then reports it.
    options.maxFrames = 10;
    engine::platform::Application app(world, options);
    if (!app.Open()) {
        std::fprintf(stderr, "No window: %s\n", app.headlessReason().c_str());
        return 1;
    }
    auto& render = world.Extension<engine::render::RenderSystem>();
    // Starts false, so a screenshot that is never taken fails just like one that could not be
    // written. The listener has to be added before Run, which takes the picture.
    bool saved = false;
    render.screenshotTaken().Add([&](const std::string&, bool ok) { saved = ok; });
    app.Run();
    Check(saved, "screenshot saved to " + path);

    const auto image = engine::render::PngFile::Read(path);
    Check(image.has_value(), "screenshot reads back");
    // Everything below reads pixels, so without an image there is nothing more to check.
    if (!image) {
        return 1;
    }
    // Screen rectangles count y upward from the bottom, while image rows count from the top. In a
    // 960 high image y = 0 reads row 959. Points passed in must lie within the image.
    auto at = [&](glm::vec2 p) {
        return image->Pixel(static_cast<int>(p.x), image->height - 1 - static_cast<int>(p.y));
    };
    const glm::ivec2 screen = render.screenSize();
    // A window 540 wide gives 540 / 1080 = 0.5, so the 900 wide panel covers 450 pixels.
    Check(std::abs(canvas.scaleFactor() - static_cast<float>(screen.x) / 1080.0f) < 0.01f,
          "canvas scaled to the window");

    const engine::render::Rect panelRect = RectTransform::Of(panel.gameObject()).screenRect();
    // At half scale the list leaves 50 pixels of panel on each side; 30 pixels in falls on that
    // strip, clear of the rows.
    const auto panelInside = at({panelRect.x + 30.0f, panelRect.center().y});
    Check(Near(panelInside, panelColor), "panel colour " + Describe(panelInside));
    // One pixel in from the top left corner, yMax being the top edge. A square panel would show
    // its own colour here.
    const auto panelCorner = at({panelRect.x + 1.0f, panelRect.yMax() - 1.0f});
    Check(Near(panelCorner, background), "panel corner is rounded " + Describe(panelCorner));
    const auto outside = at({panelRect.x - 5.0f, panelRect.center().y});
    Check(Near(outside, background), "background beside the panel " + Describe(outside));

    const engine::render::Rect buttonRect = RectTransform::Of(button.gameObject()).screenRect();
    // Close to the left edge at mid height, away from the label in the middle.
    const auto buttonEdge = at({buttonRect.x + 15.0f, buttonRect.center().y});
    Check(Near(buttonEdge, buttonColor), "button colour " + Describe(buttonEdge));
    int labelPixels = 0;
    for (int y = static_cast<int>(buttonRect.y); y < static_cast<int>(buttonRect.yMax()); ++y) {
        for (int x = static_cast<int>(buttonRect.x); x < static_cast<int>(buttonRect.xMax()); ++x) {
            const auto p = at({static_cast<float>(x), static_cast<float>(y)});
            // All three channels must be high, which the orange of the button never reaches with
            // its low blue. Blended glyph edges mostly fall short too, so this counts the solid
            // parts of the letters.
            labelPixels += (p.r > 230 && p.g > 230 && p.b > 230) ? 1 : 0;
        }
    }
    Check(labelPixels > 150, "button label drawn (" + std::to_string(labelPixels) + " white pixels)");

    const engine::render::Rect barRect = RectTransform::Of(bar.gameObject()).screenRect();
    const auto filled = at({barRect.x + barRect.width * 0.25f, barRect.center().y});
    const auto empty = at({barRect.x + barRect.width * 0.75f, barRect.center().y});
    Check(Near(filled, barFill), "bar filled on the left half " + Describe(filled));
    Check(Near(empty, barBack), "bar empty on the right half " + Describe(empty));

    const engine::render::Rect viewRect = list.viewport()->screenRect();
    int rowPixels = 0;
    int leaks = 0;
    int clippedSamples = 0;
    // Touches in the same window hit what the picture shows there.
    EventSystem& events = world.Extension<EventSystem>();
    int wrongHits = 0;
    for (const auto& child : list.content()->gameObject().children()) {
        const engine::render::Rect r = RectTransform::Of(*child).screenRect();
        // Each child of the content is a row made above, so it has an Image whose colour is the
        // one to expect.
        const glm::vec4 color = child->GetComponent<Image>()->color();
        // A point of the row inside the viewport shows the row; one outside shows the panel.
        for (float y = r.y + 4.0f; y < r.yMax() - 4.0f; y += 8.0f) {
            // Ten pixels from the row's left edge, so the sample misses the centred label text.
            const glm::vec2 p{r.x + 10.0f, y};
            // Points within 2 pixels of the viewport's edge count as neither inside nor outside,
            // since rounding could put them on either side.
            const bool inside = y > viewRect.y + 2.0f && y < viewRect.yMax() - 2.0f;
            const bool outsideView = y < viewRect.y - 2.0f || y > viewRect.yMax() + 2.0f;
            if (inside) {
                rowPixels += Near(at(p), color) ? 1 : 0;
                // The label stretches over the whole row, so this also fails if the text takes the
                // touch instead of the row.
                wrongHits += events.RaycastTop(p) == child.get() ? 0 : 1;
            } else if (outsideView && p.y > panelRect.y + 20.0f && p.y < panelRect.yMax() - 20.0f &&
                       !barRect.Contains(p) && !buttonRect.Contains(p)) {
                // Scrolled rows reach past the panel and behind the bar and button. Those points
                // are left out above, as something other than the bare panel is shown there.
                ++clippedSamples;
                wrongHits += events.RaycastTop(p) == &panel.gameObject() ? 0 : 1;
                if (!Near(at(p), panelColor)) {
                    ++leaks;
                    std::printf("     leak at (%.0f, %.0f): %s\n", p.x, p.y, Describe(at(p)).c_str());
                }
            }
        }
    }
    Check(rowPixels > 20, "list rows shown inside the viewport (" + std::to_string(rowPixels) + " samples)");
    Check(events.RaycastTop(buttonRect.center()) == &button.gameObject(), "a touch on the button hits it");
    Check(wrongHits == 0, "touches on the list hit the shown row or, clipped, the panel (" +
                              std::to_string(wrongHits) + " wrong)");
    // The minimum number of samples keeps the check from passing merely because no row stuck out.
    Check(clippedSamples > 10 && leaks == 0, "rows clipped outside the viewport (" + std::to_string(leaks) +
                                                 " of " + std::to_string(clippedSamples) + " samples leak)");

    return Finish();
}
