// Drives the one-button window (click_target) through its pipes: reads its UI listing, clicks at the centre
// of the listed rectangle with the "click" command and checks that exactly that button took the click,
// once, and that a click beside every button presses none. Run it under a display (xvfb-run).
//
//   click_target_check <click_target>
#include <cstdio>
#include <string>

#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: click_target_check <click_target>\n");
        return 2;
    }
    scripted::ScriptedProcess target;
    target.echo = true;
    Check(target.Start({argv[1]}), "the target starts");
    const auto press =
        target.WaitForListed([](const scripted::Listed& e) { return e.name == "Press"; }, 60.0);
    Check(press.has_value(), "the listing shows the button");
    if (!press) {
        return Finish();
    }
    // 400 x 200 canvas units at half a window pixel each, 200 left of and 400 above the 540 x 960 window's
    // centre.
    Check(press->screen == "-" && press->x == 70 && press->y == 230 && press->width == 200 &&
              press->height == 100 && press->interactable,
          "listed where it is drawn: " + std::to_string(press->x) + " " + std::to_string(press->y) + " " +
              std::to_string(press->width) + " " + std::to_string(press->height));

    target.Send("click " + std::to_string(press->centerX()) + " " + std::to_string(press->centerY()));
    Check(target.WaitFor("clicked", 30.0), "the click arrives");
    Check(target.Count("clicked Press") == 1 && target.Count("clicked Other") == 0,
          "exactly the listed button took it");
    const std::size_t from = target.lines().size();
    target.Send("click 500 20");
    target.Send("list");
    Check(target.WaitFor("ui-list", 30.0), "the listing comes on request");
    target.ReadFor(0.5);
    Check(target.Count("clicked Press", from) == 0 && target.Count("clicked Other", from) == 0,
          "a click beside the buttons presses none");
    Check(target.Stop() == 0, "quit ends it cleanly");
    return Finish();
}
