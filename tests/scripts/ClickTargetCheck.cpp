// Drives the one-button window (click_target) through its pipes: reads its UI listing, clicks at the centre
// of the listed rectangle with the "click" command and checks that exactly that button took the click,
// once, and that a click beside every button presses none; and that a stopped program is waited for until
// it exits. Run it under a display (xvfb-run).
//
//   click_target_check <click_target>
#include <cstdio>
#include <string>

#include "tests/scripts/ScreenshotChecks.h"
#include "tests/scripts/ScriptedProcess.h"

using namespace screenshot_checks;

namespace {
// Every wait ends on a printed line; the bound only keeps a hung target from hanging the check, and is far
// beyond what a loaded machine needs.
constexpr double kWaitSeconds = 240.0;
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: click_target_check <click_target>\n");
        return 2;
    }
    scripted::ScriptedProcess target;
    target.echo = true;
    Check(target.Start({argv[1]}), "the target starts");
    const auto press =
        target.WaitForListed([](const scripted::Listed& e) { return e.name == "Press"; }, kWaitSeconds);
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
    Check(target.WaitFor("clicked", kWaitSeconds), "the click arrives");
    Check(target.Count("clicked Press") == 1 && target.Count("clicked Other") == 0,
          "exactly the listed button took it");
    // A click beside every button, then one on the other button: clicks are taken in order, so once the
    // second is printed the first has been through too, however slow the machine.
    const std::size_t from = target.lines().size();
    target.Send("click 500 20");
    target.Send("list");
    Check(target.WaitFor("ui-list", kWaitSeconds), "the listing comes on request");
    const auto other =
        target.WaitForListed([](const scripted::Listed& e) { return e.name == "Other"; }, kWaitSeconds);
    Check(other.has_value(), "the listing shows the other button");
    if (other) {
        target.Send("click " + std::to_string(other->centerX()) + " " + std::to_string(other->centerY()));
        Check(target.WaitFor("clicked Other", kWaitSeconds), "the click on the other button arrives");
    }
    Check(target.Count("clicked Press", from) == 0, "a click beside the buttons presses none");
    Check(target.Count("clicked Other", from) == 1, "the other button took its one click");
    Check(target.Stop() == 0, "quit ends it cleanly");

    // A program that closes its output (every copy of the pipe it holds) a while before it exits, as a slow
    // exit on a loaded machine looks: it is waited for, not killed.
    scripted::ScriptedProcess slow;
    Check(slow.Start({"/bin/sh", "-c", "exec >&- 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; sleep 1; exit 3"}),
          "the slow program starts");
    slow.ReadFor(0.2);
    Check(slow.Stop() == 3, "a program that closed its output is waited for until it exits");
    return Finish();
}
