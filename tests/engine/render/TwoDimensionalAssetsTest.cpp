/*
 * Checks text measuring and rendering, PNG files and the sprite registry, using real fonts and a
 * real temporary file. Measured sizes are mostly compared with each other, since exact pixels
 * depend on the font. Where no font file can be loaded the size is an estimate and can be stated
 * exactly.
 */
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteLibrary.h"

using namespace engine::render;

namespace {

TEST(FontLibraryTest, MeasuresTextWithTheSystemFont) {
    FontLibrary fonts;
    // Stops here without the font, because Measure would then return estimates and the comparisons
    // below would say nothing about real glyphs.
    ASSERT_TRUE(fonts.IsAvailable(FontLibrary::kDefault)) << "the DejaVu font package is missing";
    const glm::ivec2 short_ = fonts.Measure("Win", FontLibrary::kDefault, 24);
    const glm::ivec2 long_ = fonts.Measure("Victory is yours", FontLibrary::kDefault, 24);
    EXPECT_GT(short_.x, 0);
    EXPECT_GT(long_.x, short_.x);
    // The height of a single line depends on the font size and not on which letters it holds.
    EXPECT_EQ(short_.y, long_.y);
    EXPECT_GT(fonts.Measure("Win", FontLibrary::kDefault, 48).x, short_.x);

    // Wrapping at a narrow width and explicit breaks both add lines.
    const glm::ivec2 wrapped = fonts.Measure("Victory is yours", FontLibrary::kDefault, 24, long_.x / 2);
    EXPECT_GT(wrapped.y, long_.y);
    // The wrapped width may exceed the limit by one pixel to allow for rounding.
    EXPECT_LE(wrapped.x, long_.x / 2 + 1);
    EXPECT_GT(fonts.Measure("a\nb", FontLibrary::kDefault, 24).y, short_.y);

    // An unknown font name falls back to the default.
    EXPECT_EQ(fonts.Measure("Win", "NoSuchFont", 24), short_);
}

TEST(FontLibraryTest, RendersWhiteGlyphsWithCoverageInAlpha) {
    FontLibrary fonts;
    const Image image = fonts.Render("8", FontLibrary::kBold, 32);
    ASSERT_FALSE(image.empty());
    int covered = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto p = image.Pixel(x, y);
            // Looks only at pixels that are more than half covered, leaving out faint edges.
            if (p.a > 128) {
                ++covered;
                EXPECT_EQ(p.r, 255);
            }
        }
    }
    // Without this count a blank image would pass, since the colour check above would never run.
    EXPECT_GT(covered, 20);
    EXPECT_TRUE(fonts.Render("", FontLibrary::kDefault, 32).empty());
}

TEST(FontLibraryTest, MissingFontFileStillGivesSizes) {
    FontLibrary fonts;
    fonts.Register(FontLibrary::kDefault, "/nonexistent/font.ttf");
    EXPECT_FALSE(fonts.IsAvailable(FontLibrary::kDefault));
    const glm::ivec2 size = fonts.Measure("abcd", FontLibrary::kDefault, 10);
    // Four characters at size 10 give 24 by 12, so 6 pixels for each character and one line of 12.
    EXPECT_EQ(size, glm::ivec2(24, 12));
    EXPECT_TRUE(fonts.Render("abcd", FontLibrary::kDefault, 10).empty());
}

TEST(PngFileTest, WritesAndReadsBackTheSamePixels) {
    Image image(3, 2);
    // The pixels left unset are compared too, and the alpha of 128 shows that partial transparency
    // survives.
    image.SetPixel(0, 0, {255, 0, 0, 255});
    image.SetPixel(2, 1, {0, 0, 255, 128});
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("png_round_trip_" + std::to_string(::getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(PngFile::Write(path, image, &error)) << error;
    const auto back = PngFile::Read(path, &error);
    // Removed before the checks, so a failed read leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, image.rgba);
    EXPECT_FALSE(PngFile::Read("/nonexistent/file.png").has_value());
    EXPECT_FALSE(PngFile::Write("/nonexistent/dir/file.png", image));
}

TEST(SpriteLibraryTest, CircleIsBuiltInAndRegisteringAgainBumpsTheVersion) {
    SpriteLibrary sprites;
    const Image* circle = sprites.Find(SpriteLibrary::kCircle);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Pixel(32, 32).a, 255);
    EXPECT_EQ(circle->Pixel(0, 0).a, 0);
    EXPECT_EQ(sprites.Find("Nope"), nullptr);
    // Version 0 stands for a name that is not registered.
    EXPECT_EQ(sprites.VersionOf("Nope"), 0);
    const int before = sprites.VersionOf(SpriteLibrary::kCircle);
    sprites.Register(SpriteLibrary::kCircle, SpriteLibrary::MakeCircle(8));
    EXPECT_GT(sprites.VersionOf(SpriteLibrary::kCircle), before);
    // The built-in image had a pixel at (32, 32), so a width of 8 can only come from the new one.
    // It is looked up again instead of read through the earlier pointer.
    EXPECT_EQ(sprites.Find(SpriteLibrary::kCircle)->width, 8);
}

}  // namespace
