#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfFontBackend.h"

using namespace engine::render;

namespace {

// What a fake back end was asked, shared with the test after the library took the back end.
struct FontLog {
    std::vector<std::string> opened;  // "path@size", each call to Open
    int liveFaces = 0;
    int facesLeftWhenBackendWent = -1;
};

class FakeFace : public IFontBackend::Face {
public:
    FakeFace(FontLog& log, int pixelSize) : _log(log), _size(pixelSize) { ++_log.liveFaces; }
    ~FakeFace() override { --_log.liveFaces; }
    int LineSkip() const override { return _size + 3; }
    int Height() const override { return _size + 2; }
    int Ascent() const override { return _size; }
    int Descent() const override { return 2; }
    // Ten pixels a byte, so the fake's sizes are told apart from the library's estimates.
    glm::ivec2 MeasureLine(const std::string& text) override {
        return {static_cast<int>(text.size()) * 10, Height()};
    }
    Image Render(const std::string& text, int, IFontBackend::LineAlign) override {
        return Image(static_cast<int>(text.size()) * 10, Height());
    }

private:
    FontLog& _log;
    int _size;
};

// Opens every path but the ones it is told are missing.
class FakeFontBackend : public IFontBackend {
public:
    FakeFontBackend(FontLog& log, std::vector<std::string> missing)
        : _log(log), _missing(std::move(missing)) {}
    ~FakeFontBackend() override { _log.facesLeftWhenBackendWent = _log.liveFaces; }

    std::unique_ptr<Face> Open(const std::string& path, int pixelSize) override {
        _log.opened.push_back(path + "@" + std::to_string(pixelSize));
        for (const std::string& m : _missing) {
            if (m == path) {
                return nullptr;
            }
        }
        return std::make_unique<FakeFace>(_log, pixelSize);
    }

private:
    FontLog& _log;
    std::vector<std::string> _missing;
};

// Puts the tests' own default (the one their main sets) back after a test changed it.
class DefaultBackendGuard {
public:
    ~DefaultBackendGuard() {
        FontLibrary::SetDefaultBackend([] { return std::make_unique<TtfFontBackend>(); });
    }
};

TEST(FontBackendTest, WithoutABackEndSizesAreEstimatedAndNothingIsDrawn) {
    FontLibrary fonts(nullptr);
    EXPECT_FALSE(fonts.IsAvailable(FontLibrary::kDefault));
    EXPECT_EQ(fonts.Measure("abcd", FontLibrary::kDefault, 10), glm::ivec2(24, 12));
    EXPECT_EQ(fonts.Measure("ab\nabcdef", FontLibrary::kBold, 10), glm::ivec2(36, 24));
    EXPECT_EQ(fonts.LineHeight(FontLibrary::kDefault, 10), 12);
    EXPECT_EQ(fonts.Ascent(FontLibrary::kDefault, 20), 19);
    EXPECT_EQ(fonts.Descent(FontLibrary::kDefault, 20), 5);
    EXPECT_TRUE(fonts.Render("abcd", FontLibrary::kDefault, 10).empty());
}

TEST(FontBackendTest, TheLibraryAsksItsBackEndOncePerFontAndSize) {
    FontLog log;
    {
        FontLibrary fonts(std::make_unique<FakeFontBackend>(log, std::vector<std::string>{"/missing.ttf"}));
        fonts.Register("Title", "/title.ttf");
        fonts.Register("Broken", "/missing.ttf");

        EXPECT_EQ(fonts.Measure("abc", FontLibrary::kDefault, 16), glm::ivec2(30, 18));
        EXPECT_EQ(fonts.LineHeight(FontLibrary::kDefault, 16), 19);
        EXPECT_EQ(fonts.Ascent(FontLibrary::kDefault, 16), 16);
        EXPECT_EQ(fonts.Descent(FontLibrary::kDefault, 16), 2);
        EXPECT_EQ(fonts.Measure("", FontLibrary::kDefault, 16), glm::ivec2(0, 18));
        EXPECT_EQ(fonts.Render("ab", "Title", 16).width, 20);
        // An unknown name and a font whose file does not open both fall back to the default's face.
        EXPECT_EQ(fonts.Measure("abc", "NoSuchFont", 16), glm::ivec2(30, 18));
        EXPECT_EQ(fonts.Measure("abc", "Broken", 16), glm::ivec2(30, 18));
        EXPECT_EQ(fonts.Measure("abc", "Broken", 16), glm::ivec2(30, 18));
        // Lines broken by hand are measured from the drawn block.
        EXPECT_EQ(fonts.Measure("abc\nd", FontLibrary::kDefault, 16).x, 50);
        EXPECT_EQ(log.opened, (std::vector<std::string>{std::string(FontLibrary::kDefaultPath) + "@16",
                                                        "/title.ttf@16", "/missing.ttf@16"}));

        // A size of none opens nothing.
        EXPECT_EQ(fonts.Measure("abcd", FontLibrary::kDefault, 0), glm::ivec2(0, 0));
        EXPECT_EQ(log.opened.size(), 3u);

        // Registering a name again closes its faces and opens the new file on the next use.
        fonts.Register("Title", "/title2.ttf");
        EXPECT_EQ(log.liveFaces, 1);
        EXPECT_TRUE(fonts.IsAvailable("Title", 16));
        EXPECT_EQ(log.opened.back(), "/title2.ttf@16");
        EXPECT_EQ(log.liveFaces, 2);
    }
    // The faces close before the back end that opened them goes.
    EXPECT_EQ(log.facesLeftWhenBackendWent, 0);
    EXPECT_EQ(log.liveFaces, 0);
}

TEST(FontBackendTest, LibrariesMadeWithoutOneTakeTheDefaultBackEnd) {
    DefaultBackendGuard restore;
    FontLog log;
    FontLibrary::SetDefaultBackend(
        [&log] { return std::make_unique<FakeFontBackend>(log, std::vector<std::string>{}); });
    {
        engine::World world;
        EXPECT_EQ(world.Extension<RenderSystem>().fonts().Measure("abc", FontLibrary::kDefault, 16),
                  glm::ivec2(30, 18));
        FontLibrary own;
        EXPECT_TRUE(own.IsAvailable(FontLibrary::kDefault));
        EXPECT_EQ(log.opened.size(), 2u) << "each library has a back end of its own";
    }

    // With the default cleared, a new library estimates.
    FontLibrary::SetDefaultBackend({});
    FontLibrary none;
    EXPECT_FALSE(none.IsAvailable(FontLibrary::kDefault));
    EXPECT_EQ(none.Measure("abcd", FontLibrary::kDefault, 10), glm::ivec2(24, 12));
}

TEST(FontBackendTest, TheTtfBackEndOpensFontFilesOnly) {
    TtfFontBackend backend;
    const auto face = backend.Open(FontLibrary::kDefaultPath, 24);
    ASSERT_NE(face, nullptr) << "the DejaVu font package is missing";
    EXPECT_GT(face->Ascent(), 0);
    EXPECT_GT(face->Descent(), 0);
    EXPECT_NEAR(face->Height(), face->Ascent() + face->Descent(), 1);
    EXPECT_GE(face->LineSkip(), face->Height() - 1);
    EXPECT_GT(face->MeasureLine("Win").x, 0);
    EXPECT_FALSE(face->Render("Win", 0, IFontBackend::LineAlign::Left).empty());

    struct Case {
        std::string path;
        int size;
    };
    const std::vector<Case> refused = {
        {"/nonexistent/font.ttf", 24},
        {std::string(RUNECLASH_SOURCE_DIR) + "/CMakeLists.txt", 24},
        {FontLibrary::kDefaultPath, 0},
        {FontLibrary::kDefaultPath, -3},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(backend.Open(c.path, c.size), nullptr) << c.path << " at " << c.size;
    }
}

}  // namespace
