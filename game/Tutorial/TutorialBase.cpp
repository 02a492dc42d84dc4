/*
 * Keeps the one pending wait of a tutorial and its common ending. Each wait leaves a closure in
 * _stopWaiting that removes its own subscription, so a new wait, the awaited event and Finish all
 * cancel through StopWaiting. Finish then has the subclass release its locks and fades out the
 * runners given to SetRunners.
 */
#include "game/Tutorial/TutorialBase.h"

#include "game/CoreTutorial/TutorialManager.h"
#include "game/UI/Switcher/PanelSwitcher.h"

namespace Velto {

void TutorialBase::ReleaseAll() {
    if (_running) {
        Finish();
    }
}

void TutorialBase::StopWaiting() {
    if (_stopWaiting) {
        // Moved out and cleared before the call, so a nested StopWaiting finds nothing left to
        // remove.
        const std::function<void()> stop = std::move(_stopWaiting);
        _stopWaiting = nullptr;
        stop();
    }
}

void TutorialBase::WaitForTab(Runeclash::UI::PanelSwitcher& switcher, int tab, std::function<void()> action) {
    WaitFor<int>(switcher, switcher.ButtonClicked(), [this, &switcher, tab, action](int index) {
        if (index == tab) {
            action();
        } else {
            // WaitFor ends with the first press, so another tab's press has to start the wait
            // again.
            WaitForTab(switcher, tab, action);
        }
    });
}

void TutorialBase::WaitForBus(GlobalGameEventBus* bus, GameEvent e, std::function<void()> action) {
    StopWaiting();
    if (bus == nullptr) {
        return;
    }
    _bus = bus;
    _busEvent = e;
    _busAction = std::move(action);
    bus->SubscribeTo(e, this, &TutorialBase::OnBusEvent);
    _stopWaiting = [this] {
        if (_bus != nullptr) {
            _bus->UnsubscribeFrom(_busEvent, this, &TutorialBase::OnBusEvent);
        }
        _bus = nullptr;
    };
}

void TutorialBase::OnBusEvent(GameEvent /*e*/, const std::any& /*payload*/) {
    // Copied first: the action may start another bus wait, which overwrites _busAction while this
    // one still runs.
    const std::function<void()> action = _busAction;
    StopWaiting();
    if (action) {
        action();
    }
}

void TutorialBase::Finish() {
    StopWaiting();
    Release();
    for (const auto& ref : _runners) {
        if (CoreTutorial::TutorialManager* runner = ref.Get()) {
            runner->FadeOutNow();
        }
    }
    _running = false;
}

void TutorialBase::SetRunners(std::initializer_list<CoreTutorial::TutorialManager*> runners) {
    _runners.clear();
    for (CoreTutorial::TutorialManager* runner : runners) {
        _runners.emplace_back(runner);
    }
}

}  // namespace Velto
