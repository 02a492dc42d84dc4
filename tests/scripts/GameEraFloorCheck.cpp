// The era scenery in a window (under a virtual display, xvfb-run): a screenshot early at the first level
// shows the first era's grass-green field, one in the lobby at the seventeenth level the third era's tan
// stone field and no grass, counted in a band across the field that no screen covers (below the lobby's
// battle button, above the board and the tab bar).
//
//   game_era_floor_check <runeclash> <output folder>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PngFile.h"
#include "tests/scripts/ScreenshotChecks.h"

using namespace screenshot_checks;

namespace {

constexpr int kFrame = 120;

// The screens dim the field (the opening offer darkly): the hues are compared, not the brightness.
bool Grass(const glm::u8vec4& p) {
    return p.g > p.r + 12 && p.g > p.b + 8;
}
bool Stone(const glm::u8vec4& p) {
    return p.r > 60 && p.r + 3 >= p.g && p.g + 3 >= p.b && p.r > p.b + 8;
}

struct Share {
    double grass = 0.0;
    double stone = 0.0;
};

Share Shot(const std::string& exe, const std::filesystem::path& out, int level) {
    const std::filesystem::path png = out / ("game_era_floor_level" + std::to_string(level) + ".png");
    const std::filesystem::path data = out / ("game_era_floor_level" + std::to_string(level) + ".save");
    std::filesystem::remove_all(data);
    std::filesystem::remove(png);
    const std::string command = "'" + exe + "' --no-splash --data '" + data.string() + "' --level " +
                                std::to_string(level) + " --screenshot '" + png.string() +
                                "' --screenshot-frame " + std::to_string(kFrame) + " > /dev/null 2>&1";
    std::printf("running %s\n", command.c_str());
    std::fflush(stdout);
    Check(std::system(command.c_str()) == 0, "the game saves a screenshot at level " + std::to_string(level));
    Share share;
    const auto image = engine::render::PngFile::Read(png.string());
    Check(image.has_value(), png.string() + " reads back");
    if (!image) {
        return share;
    }
    long grass = 0;
    long stone = 0;
    const int top = image->height * 80 / 100;
    const int bottom = image->height * 86 / 100;
    const int left = image->width * 5 / 100;
    const int right = image->width * 95 / 100;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const glm::u8vec4 p = image->Pixel(x, y);
            grass += Grass(p) ? 1 : 0;
            stone += Stone(p) ? 1 : 0;
        }
    }
    const double all = static_cast<double>(right - left) * (bottom - top);
    share.grass = grass / all;
    share.stone = stone / all;
    std::printf("level %d: grass %.3f, stone %.3f of the band\n", level, share.grass, share.stone);
    return share;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::printf("usage: game_era_floor_check <runeclash> <output folder>\n");
        return 2;
    }
    const std::string exe = argv[1];
    const std::filesystem::path out = argv[2];
    const Share first = Shot(exe, out, 1);
    Check(first.grass > 0.8, "the first era's field is grass green (" + std::to_string(first.grass) + ")");
    const Share third = Shot(exe, out, 17);
    Check(third.stone > 0.8, "the third era's field is tan stone (" + std::to_string(third.stone) + ")");
    Check(third.grass < 0.02, "no grass in the third era (" + std::to_string(third.grass) + ")");
    return Finish();
}
