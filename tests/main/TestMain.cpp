// The main of every test executable: as the game's own main, it puts in the fonts the window draws with, so
// headless layout in the tests measures real text.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/TtfFontBackend.h"

int main(int argc, char** argv) {
    engine::render::FontLibrary::SetDefaultBackend(
        [] { return std::make_unique<engine::render::TtfFontBackend>(); });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
