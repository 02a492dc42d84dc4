// The UI's cost per frame on a busy screen: a scrolling grid of 99 slots (a sliced background, an icon and a
// label each), as the spell book shows. Layout pass, drawing into the overlay, and one hit test.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfFontBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine::ui;

// The screen shared by the three benchmarks, laid out once before the constructor returns. Each
// benchmark builds its own, outside its timed loop.
struct Screen {
    engine::World world;
    ScrollRect* scroll = nullptr;

    explicit Screen(int slots) {
        // The labels measured with the game's fonts, as on a phone.
        engine::render::FontLibrary::SetDefaultBackend(
            [] { return std::make_unique<engine::render::TtfFontBackend>(); });
        world.Extension<engine::render::RenderSystem>().SetScreenSize({1080, 1920});
        Canvas& canvas = UiFactory::CreateCanvas("SpellBook");
        scroll = &UiFactory::CreateScrollView(canvas.transform(), "Scroll", {1000, 1600});
        engine::GameObject& content = scroll->content()->gameObject();
        // The content already carries a layout group, which has to go before the grid takes its
        // place. Destroy only marks it, so the flush completes the removal before the grid is
        // added.
        engine::Object::Destroy(content.GetComponent<engine::ui::LayoutGroup>());
        world.FlushDestroyed();
        auto& grid = content.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({300, 360});
        grid.SetSpacing({20, 20});
        grid.SetConstraint(GridConstraint::FixedColumnCount);
        // Three columns take 3 * 300 + 2 * 20 = 940 of the view's 1000 width. 99 slots make 33
        // rows, 12520 high with the spacing, far more than the view's 1600.
        grid.SetConstraintCount(3);
        grid.SetChildAlignment(TextAnchor::UpperCenter);
        for (int i = 0; i < slots; ++i) {
            Button& slot = UiFactory::CreateButton(content.transform(), "Slot", "", {300, 360},
                                                   {0.3f, 0.3f, 0.4f, 1.0f});
            UiFactory::CreateImage(slot.transform(), "Icon", "Icon/star", {1, 0.9f, 0.2f, 1}, {160, 160});
            // The button is made with an empty label and gets its text here; the colour tag makes
            // the label rich text, such as "Skill 1" with the number in orange.
            slot.GetComponentInChildren<Text>()->SetText("Skill <color=orange>" + std::to_string(i + 1) +
                                                         "</color>");
        }
        // BM_Draw and BM_HitTest never run a layout themselves, so the rectangles must be settled
        // here.
        world.Extension<UiSystem>().UpdateLayout();
    }
};

// Nothing changes between passes, so this times a repeated layout of a settled screen, not the
// first one.
void BM_LayoutPass(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    UiSystem& ui = screen.world.Extension<UiSystem>();
    for (auto _ : state) {
        ui.UpdateLayout();
    }
}
BENCHMARK(BM_LayoutPass)->Arg(24)->Arg(99);

void BM_Draw(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    UiSystem& ui = screen.world.Extension<UiSystem>();
    engine::render::OverlayBatch overlay;
    for (auto _ : state) {
        // The batch is reused, so without this each pass would add to the entries of the one
        // before.
        overlay.Clear();
        ui.Draw(overlay);
        benchmark::DoNotOptimize(overlay.size());
    }
}
BENCHMARK(BM_Draw)->Arg(24)->Arg(99);

void BM_HitTest(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    UiSystem& ui = screen.world.Extension<UiSystem>();
    for (auto _ : state) {
        // The centre of the 1080 by 1920 screen, a point inside the scrolling grid.
        benchmark::DoNotOptimize(ui.RaycastAll({540.0f, 960.0f}).size());
    }
}
BENCHMARK(BM_HitTest)->Arg(24)->Arg(99);

}  // namespace
