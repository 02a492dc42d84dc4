/*
 * Builds small UI trees, steps one frame and inspects the overlay quads that the null render
 * backend received, so drawing is checked without a GPU. The expected rectangles are in pixels on
 * a 1080 x 1920 screen with the origin at the lower left, and elements are placed from the centre
 * of their parent, (540, 960) for the root canvas. Changes to a component show only after another
 * frame, so the tests step again after each change. Some tests also look into the sprite library,
 * where painted pictures are kept under their names.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/IconFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiSprites.h"

namespace {

using engine::render::OverlayQuad;
using engine::ui::Image;
using ui_test::UiFixture;

// Adds two helpers to the UI fixture: one to build an image and one to draw a frame and fetch its
// quads.
class DrawTest : public UiFixture {
protected:
    // The position is the offset of the image's centre from the parent's centre, with y upwards.
    // The reference stays usable until the component or its object is destroyed.
    Image& MakeImage(engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                     const std::string& sprite = "") {
        Image& image = Rect(parent, "Image", position, size).gameObject().AddComponent<Image>();
        image.SetSprite(sprite);
        return image;
    }
    // Steps first, so each call draws a new frame and the list reflects what was changed since the
    // last one. Calling it twice therefore also advances time. The tests fetch a new list after a
    // change instead of keeping pointers from an earlier frame.
    std::vector<const OverlayQuad*> Quads() {
        Step();
        return render().nullBackend()->Quads();
    }
};

TEST_F(DrawTest, AnImageIsAQuadOverItsScreenRectangle) {
    Image& image = MakeImage(root(), {100, -50}, {200, 80}, "Circle");
    image.SetColor({1, 0, 0, 1});
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // The centre is at (540 + 100, 960 - 50) = (640, 910); taking off half of 200 x 80 gives the
    // lower left corner (540, 870).
    EXPECT_EQ(quads[0]->rect, (engine::render::Rect{540, 870, 200, 80}));
    EXPECT_EQ(quads[0]->sprite, "Circle");
    EXPECT_EQ(quads[0]->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(quads[0]->space, engine::render::OverlaySpace::Screen);
}

TEST_F(DrawTest, FilledImagesCarryTheirFill) {
    Image& bar = MakeImage(root(), {0, 0}, {300, 30}, "Bar");
    bar.SetType(engine::ui::ImageType::Filled);
    bar.SetFillMethod(engine::ui::FillMethod::Horizontal);
    bar.SetFillOrigin(1);
    // Amounts above 1 are clamped when set, so the getter already returns 1 before anything is
    // drawn.
    bar.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0f);
    bar.SetFillAmount(0.25f);
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0]->fillAmount, 0.25f);
    EXPECT_EQ(quads[0]->fillOrigin, 1);
    // An empty fill gives no quad at all, not a quad of zero width.
    bar.SetFillAmount(0.0f);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(DrawTest, SlicedImagesKeepTheirCornersAndStretchTheMiddle) {
    Image& panel = MakeImage(root(), {0, 0}, {300, 100}, engine::ui::UiSprites::kRoundedPanel);
    panel.SetType(engine::ui::ImageType::Sliced);
    const auto quads = Quads();
    // Three columns by three rows, listed from the lower left: index 4 is the centre and index 8
    // the upper right corner.
    ASSERT_EQ(quads.size(), 9u);
    // Lower left corner part: the border's 16 pixels, at the rectangle's corner.
    EXPECT_EQ(quads[0]->rect, (engine::render::Rect{390, 910, 16, 16}));
    // The panel's corner is at (540 - 150, 960 - 50) = (390, 910). The middle starts 16 pixels
    // further in on both axes and takes what the borders leave: 300 - 32 = 268 by 100 - 32 = 68.
    EXPECT_EQ(quads[4]->rect, (engine::render::Rect{406, 926, 268, 68}));
    EXPECT_EQ(quads[8]->rect, (engine::render::Rect{674, 994, 16, 16}));
    // Each quad names a sprite that can be looked up in the library, so the part's own pixels can
    // be checked.
    const engine::render::Image* corner = render().sprites().Find(quads[0]->sprite);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->width, 16);
    // The outer corner pixel of a rounded panel is transparent, its centre solid.
    EXPECT_EQ(corner->Pixel(0, 15).a, 0);
    EXPECT_EQ(render().sprites().Find(quads[4]->sprite)->Pixel(10, 10).a, 255);
}

TEST_F(DrawTest, MasksClipAndGroupsFadeTheirChildren) {
    engine::ui::RectTransform& viewport = Rect(root(), "Viewport", {0, 0}, {200, 200});
    viewport.gameObject().AddComponent<engine::ui::Mask>().SetShowMaskGraphic(false);
    // The viewport needs a graphic of its own to show that the mask hides it; if it were drawn,
    // there would be two quads below.
    viewport.gameObject().AddComponent<Image>();
    auto& group = viewport.gameObject().AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.5f);
    Image& child = MakeImage(viewport.transform(), {0, 0}, {100, 100});
    child.SetColor({1, 1, 1, 0.8f});
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);  // the mask's own graphic is hidden
    ASSERT_TRUE(quads[0]->clip.has_value());
    // The clip is the viewport's rectangle, not the child's: 540 - 100 = 440 and 960 - 100 = 860.
    EXPECT_EQ(*quads[0]->clip, (engine::render::Rect{440, 860, 200, 200}));
    // The group's alpha multiplies the child's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(quads[0]->color.a, 0.4f);
    // A group that is fully faded drops its children's quads instead of sending invisible ones.
    group.SetAlpha(0.0f);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(DrawTest, ACutOutLeavesAHoleInTheDimming) {
    engine::ui::RectTransform& dim = Rect(root(), "Dimming", {0, 0}, {0, 0});
    // Makes the rectangle fill the root canvas, so the size of 0 given above no longer counts.
    dim.Stretch();
    dim.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    auto& cutout = dim.gameObject().AddComponent<engine::ui::CutoutMask>();
    cutout.SetHole(&Rect(root(), "Hole", {0, 0}, {100, 200}));
    const auto quads = Quads();
    // The dimming is split into four strips around the hole.
    ASSERT_EQ(quads.size(), 4u);
    float area = 0.0f;
    for (const OverlayQuad* q : quads) {
        area += q->rect.width * q->rect.height;
        EXPECT_FALSE(q->rect.Contains({540, 960}));
    }
    // The strips must add up to the screen less the hole. Strips that overlapped at the corners
    // would dim those twice and make the sum too large, and a gap would make it too small.
    EXPECT_FLOAT_EQ(area, 1080.0f * 1920.0f - 100.0f * 200.0f);
}

TEST_F(DrawTest, AShapedHoleDrawsTheShapesInverseOverItsRectangle) {
    engine::ui::RectTransform& dim = Rect(root(), "Dimming", {0, 0}, {0, 0});
    dim.Stretch();
    dim.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    auto& cutout = dim.gameObject().AddComponent<engine::ui::CutoutMask>();
    cutout.SetHole(&Rect(root(), "Hole", {0, 0}, {200, 200}));
    cutout.SetSprite("Circle");
    const auto quads = Quads();
    // The four strips as before, plus one quad for the shape, which comes last and fills the
    // hole's rectangle.
    ASSERT_EQ(quads.size(), 5u);
    const OverlayQuad& shape = *quads.back();
    EXPECT_EQ(shape.rect, (engine::render::Rect{440, 860, 200, 200}));
    // The shape takes the dimming's own alpha, so its opaque corners match the strips beside them.
    EXPECT_FLOAT_EQ(shape.color.a, 0.5f);
    const engine::render::Image* picture = render().sprites().Find(shape.sprite);
    ASSERT_NE(picture, nullptr);
    const int w = picture->width;
    // Clear in the middle, dimmed in the corners, in between across the soft edge.
    EXPECT_EQ(picture->Pixel(w / 2, w / 2).a, 0);
    EXPECT_EQ(picture->Pixel(0, 0).a, 255);
    int between = 0;
    // Walks along the middle row from the centre to the right edge and counts pixels that are
    // neither nearly clear nor nearly solid. A hard edge would give none or very few.
    for (int x = w / 2; x < w; ++x) {
        const int a = picture->Pixel(x, w / 2).a;
        between += a > 20 && a < 235 ? 1 : 0;
    }
    EXPECT_GE(between, 3);
}

TEST_F(DrawTest, ComponentsAddedOrDestroyedAfterAnObjectWasDrawnCountFromTheNextFrame) {
    engine::ui::RectTransform& dim = Rect(root(), "Dimming", {0, 0}, {0, 0});
    dim.Stretch();
    // Draws the object once while it has no graphic. Anything remembered about its components at
    // this point must not survive the additions and removals that follow.
    EXPECT_TRUE(Quads().empty());
    Image& image = dim.gameObject().AddComponent<Image>();
    EXPECT_EQ(Quads().size(), 1u);
    auto& cutout = dim.gameObject().AddComponent<engine::ui::CutoutMask>();
    cutout.SetHole(&Rect(root(), "Hole", {0, 0}, {100, 200}));
    EXPECT_EQ(Quads().size(), 4u);
    // Only the cutout goes and the image stays, so the four strips become one whole quad again.
    engine::Object::Destroy(&cutout);
    EXPECT_EQ(Quads().size(), 1u);
    engine::Object::Destroy(&image);
    EXPECT_TRUE(Quads().empty());
    dim.gameObject().AddComponent<Image>();
    EXPECT_EQ(Quads().size(), 1u);
}

TEST_F(DrawTest, AnObjectMadeWhereADestroyedOneWasIsSeenAsItself) {
    // Rounds alternate between an object with an image and one without. A result kept from the
    // round before would give the wrong count at once, and many rounds make it likely that an
    // address is used again.
    for (int i = 0; i < 20; ++i) {
        engine::ui::RectTransform& rect = Rect(root(), "Spot", {0, 0}, {50, 50});
        const bool drawn = i % 2 == 0;
        if (drawn) {
            rect.gameObject().AddComponent<Image>();
        }
        ASSERT_EQ(Quads().size(), drawn ? 1u : 0u) << i;
        engine::Object::Destroy(&rect.gameObject());
        // Lets a frame pass after the destroy, so that the old object is gone before the next one
        // is made.
        Step();
    }
}

// One placement of the hole relative to the dimming, with the overlap worked out by hand.
struct HoleCase {
    const char* name;
    glm::vec2 position;  // of a 100 x 100 hole, from the centre of a 400 x 400 dimming
    float overlap;       // area of the hole on the dimming
};

TEST_F(DrawTest, TheDimmingStaysInsideItsRectangleWhereverTheHoleIs) {
    // The dimming reaches 200 from its centre. A hole centred at 200 has half of its 100 pixels
    // inside; one centred at 400 starts at 350 and misses it altogether.
    const HoleCase cases[] = {
        {"inside", {0, 0}, 100.0f * 100.0f}, {"half over the top edge", {0, 200}, 100.0f * 50.0f},
        {"above", {0, 400}, 0.0f},           {"below", {0, -400}, 0.0f},
        {"left", {-400, 0}, 0.0f},           {"right", {400, 0}, 0.0f},
    };
    engine::ui::RectTransform& dim = Rect(root(), "Dimming", {0, 0}, {400, 400});
    dim.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    engine::ui::RectTransform& hole = Rect(root(), "Hole", {0, 0}, {100, 100});
    dim.gameObject().AddComponent<engine::ui::CutoutMask>().SetHole(&hole);
    // The dimming's own rectangle: 540 - 200 = 340 and 960 - 200 = 760.
    const engine::render::Rect bounds{340, 760, 400, 400};
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same hole is moved each time, so every round also checks that the cutout follows its
        // hole without being set again.
        hole.SetAnchoredPosition(c.position);
        float area = 0.0f;
        for (const OverlayQuad* q : Quads()) {
            area += q->rect.width * q->rect.height;
            EXPECT_GE(q->rect.x, bounds.x);
            EXPECT_GE(q->rect.y, bounds.y);
            EXPECT_LE(q->rect.xMax(), bounds.xMax());
            EXPECT_LE(q->rect.yMax(), bounds.yMax());
        }
        // For the hole half over the edge this is 160000 - 5000 = 155000. For a hole outside, the
        // whole dimming must remain.
        EXPECT_FLOAT_EQ(area, 400.0f * 400.0f - c.overlap);
    }
}

TEST_F(DrawTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    Image& first = MakeImage(root(), {0, 0}, {10, 10});
    first.SetColor({1, 0, 0, 1});
    MakeImage(root(), {0, 0}, {10, 10}).SetColor({0, 1, 0, 1});
    engine::ui::Canvas& top = MakeCanvas("Top", 3);
    MakeImage(top.transform(), {0, 0}, {10, 10}).SetColor({0, 0, 1, 1});
    // Moves the red image, made first, behind the green one in the sibling order, so red is now
    // drawn after green.
    first.transform().SetAsLastSibling();
    Step();
    // Reads the frame's item list directly, as its order is the drawing order: later items cover
    // earlier ones. std::get throws if an item is not a quad, which fails the test.
    const auto& items = render().nullBackend()->LastFrame().overlay;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(std::get<OverlayQuad>(items[0]).color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(std::get<OverlayQuad>(items[1]).color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(std::get<OverlayQuad>(items[2]).color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(std::get<OverlayQuad>(items[2]).sortingOrder, 3);
}

TEST_F(DrawTest, CameraCanvasesDrawInCameraSpaceWhereTheirElementsAre) {
    engine::GameObject& camObject = engine::GameObject::Create("Camera");
    auto& camera = camObject.AddComponent<engine::render::Camera>();
    canvas().SetRenderMode(engine::ui::CanvasRenderMode::ScreenSpaceCamera);
    canvas().SetWorldCamera(&camera);
    canvas().SetPlaneDistance(60.0f);
    MakeImage(root(), {100, 0}, {50, 50});
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->space, engine::render::OverlaySpace::Camera);
    // 540 + 100 - 25 = 615, the same as on a screen canvas: the plane distance must not change
    // where or how large an element appears. A small tolerance is allowed here, where the screen
    // tests compare exactly.
    EXPECT_NEAR(quads[0]->rect.x, 615.0f, 1e-2f);
    EXPECT_NEAR(quads[0]->rect.width, 50.0f, 1e-2f);
}

TEST_F(DrawTest, ARawImageShowsARenderTexture) {
    auto preview = std::make_shared<engine::render::RenderTexture>("DicePreview", 64, 64);
    auto& raw = Rect(root(), "Preview", {0, 0}, {128, 128}).gameObject().AddComponent<engine::ui::RawImage>();
    raw.SetTexture(preview);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->texture, preview);
    // The rectangle's size of 128 decides what is drawn, not the texture's 64: 540 - 64 = 476 and
    // 960 - 64 = 896.
    EXPECT_EQ(quads[0]->rect, (engine::render::Rect{476, 896, 128, 128}));
}

TEST_F(DrawTest, IconsAreSpritesByName) {
    engine::ui::UiSprites& sprites = ui().sprites();
    // Ensure makes the picture available in the library under its name and reports whether it
    // could, so the lookup after it relies on this call.
    ASSERT_TRUE(sprites.Ensure("Icon/star"));
    const engine::render::Image* star = render().sprites().Find("Icon/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->width, star->height);
    EXPECT_GE(star->width, 96);
    EXPECT_FALSE(sprites.Ensure("Icon/no-such-icon"));
    EXPECT_TRUE(engine::ui::IconFont::Find("gem").has_value());
    // A picture registered under the name replaces the generated one.
    render().sprites().Register("Icon/lock", engine::render::Image(4, 4));
    EXPECT_EQ(sprites.Size("Icon/lock"), glm::vec2(4, 4));
}

// A layout asks a shape's size long before (or without) anything drawing it: the size is the painted
// picture's, and asking paints nothing.
TEST_F(DrawTest, ABuiltInShapeHasItsPaintedSizeBeforeItIsPainted) {
    using engine::ui::UiSprites;
    engine::ui::UiSprites& sprites = ui().sprites();
    for (const char* name : {UiSprites::kRoundedPanel, UiSprites::kRoundedOutline, UiSprites::kRing,
                             UiSprites::kBar, UiSprites::kSquare}) {
        const glm::vec2 size = sprites.Size(name);
        // Asking the size must leave the library without the picture. This only means something
        // before Picture is called, which does the painting.
        EXPECT_FALSE(render().sprites().Contains(name)) << name;
        const engine::render::Image* picture = sprites.Picture(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(size, glm::vec2(picture->width, picture->height)) << name;
        // Asked again once the picture exists, the size must not change, or a layout would shift
        // after the first drawing.
        EXPECT_EQ(sprites.Size(name), size) << name;
    }
}

TEST_F(DrawTest, AMadeSpriteIsPaintedOnceWhenFirstDrawnAndArtAlreadyThereWins) {
    engine::ui::UiSprites& sprites = ui().sprites();
    int painted = 0;
    // The maker is kept, not run, so the counter stays at 0 until the image below is drawn. It
    // refers to the local counter, which lives as long as the test.
    ASSERT_TRUE(sprites.AddMaker("Card/Back", [&painted] {
        ++painted;
        return engine::render::Image(6, 3);
    }));
    // The first maker for a name wins; the second is refused and its 1 x 1 picture never appears.
    EXPECT_FALSE(sprites.AddMaker("Card/Back", [] { return engine::render::Image(1, 1); }));
    render().sprites().Register("Card/Art", engine::render::Image(2, 2));
    // A name that already has a picture in the library takes no maker, so supplied art is not
    // replaced by a generated one.
    EXPECT_FALSE(sprites.AddMaker("Card/Art", [] { return engine::render::Image(1, 1); }));
    EXPECT_EQ(painted, 0);

    Image& back = MakeImage(root(), {0, 0}, {60, 30}, "Card/Back");
    (void)back;
    Step();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(sprites.Size("Card/Back"), glm::vec2(6, 3));
    Step();
    EXPECT_EQ(painted, 1);
    // Once painted, the maker is dropped and the library's picture is used from then on, which is
    // why the second step paints nothing.
    EXPECT_FALSE(sprites.HasMaker("Card/Back"));
    EXPECT_EQ(sprites.Size("Card/Art"), glm::vec2(2, 2));
}

TEST_F(DrawTest, FadesTweenGraphicsAndGroupsAndDieWithThem) {
    Image& image = MakeImage(root(), {0, 0}, {10, 10});
    auto& group = image.gameObject().AddComponent<engine::ui::CanvasGroup>();
    engine::tween::FadeTo(image, 0.0f, 1.0f);
    engine::tween::FadeTo(group, 0.5f, 1.0f);
    // Slightly longer than the fades, so both have ended, whatever the length of a frame.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    // A new fade is started on purpose so that it is still running when its image is destroyed on
    // the next line.
    engine::tween::FadeTo(image, 1.0f, 1.0f);
    engine::Object::Destroy(&image.gameObject());
    StepSeconds(1.1f);  // the tween went with the image
}

}  // namespace

namespace {

// A suite of its own on the same helpers; the tests of the base fixture are not run again for it.
class SlicedFillTest : public DrawTest {};

// A track of 300 x 100 with 16-pixel borders, filled from the left to 0.5: the left column whole, the
// middle column cut at 150 of its 268 (its own fill 134 / 268), the right column not drawn. From the right,
// the mirror image; vertically, the rows are cut instead.
TEST_F(SlicedFillTest, ASlicedImageCanBeFilledAndKeepsItsBorders) {
    Image& track = MakeImage(root(), {0, 0}, {300, 100}, engine::ui::UiSprites::kRoundedPanel);
    track.SetType(engine::ui::ImageType::Sliced);
    track.SetSlicedFill(true);
    track.SetFillMethod(engine::ui::FillMethod::Horizontal);
    track.SetFillAmount(0.5f);
    auto quads = Quads();
    // Two columns of three rows, since the right column lies wholly beyond the fill.
    ASSERT_EQ(quads.size(), 6u);
    float leftEdge = 1e9f;
    for (const OverlayQuad* q : quads) {
        leftEdge = std::min(leftEdge, q->rect.x);
        // The width tells the columns apart: border parts are 16 wide and middle parts 268. The
        // fill edge is at 150, and 150 - 16 = 134 pixels of it fall into the middle column.
        if (q->rect.width == 16.0f) {
            EXPECT_FLOAT_EQ(q->fillAmount, 1.0f);  // the left border, whole
        } else {
            EXPECT_FLOAT_EQ(q->fillAmount, 134.0f / 268.0f);
            EXPECT_EQ(q->fillMethod, engine::ui::FillMethod::Horizontal);
            EXPECT_EQ(q->fillOrigin, 0);
        }
    }
    EXPECT_FLOAT_EQ(leftEdge, 390.0f);

    track.SetFillOrigin(1);
    // With the origin on the right, the 6 pixels cover 6 / 16 of the right column in each of its
    // three rows. The other two columns get nothing and are left out.
    track.SetFillAmount(0.02f);  // 6 pixels: within the right border only
    quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    for (const OverlayQuad* q : quads) {
        EXPECT_FLOAT_EQ(q->rect.x, 674.0f);
        EXPECT_FLOAT_EQ(q->fillAmount, 6.0f / 16.0f);
        EXPECT_EQ(q->fillOrigin, 1);
    }

    track.SetFillMethod(engine::ui::FillMethod::Vertical);
    track.SetFillOrigin(0);
    track.SetFillAmount(0.9f);  // 90 of 100: the bottom and middle rows whole, 6 of the top row's 16
    quads = Quads();
    ASSERT_EQ(quads.size(), 9u);
    for (const OverlayQuad* q : quads) {
        // The top row starts at 910 + 84 = 994. The rows below it take 16 + 68 = 84 of the 90
        // filled pixels, which leaves 6.
        if (q->rect.y == 994.0f) {
            EXPECT_FLOAT_EQ(q->fillAmount, 6.0f / 16.0f);
            EXPECT_EQ(q->fillMethod, engine::ui::FillMethod::Vertical);
        } else {
            EXPECT_FLOAT_EQ(q->fillAmount, 1.0f);
        }
    }

    track.SetFillAmount(0.0f);
    EXPECT_TRUE(Quads().empty());
    // Without the switch a sliced image ignores its fill, as before.
    track.SetSlicedFill(false);
    // The fill amount is still 0 from above, so nine quads show that it is not looked at.
    EXPECT_EQ(Quads().size(), 9u);
}

}  // namespace
