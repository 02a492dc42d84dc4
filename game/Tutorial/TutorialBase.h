#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Tutorial/ITutorial.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace CoreTutorial {
class TutorialManager;
}
namespace Velto::Runeclash::UI {
class PanelSwitcher;
}

namespace Velto {

// What the four tutorials share: the running flag, the ended event, and the wait for the next action (each
// wait a single subscription, removed when the action comes or the tutorial is released).
class TutorialBase : public ITutorial {
public:
    ~TutorialBase() override { StopWaiting(); }
    engine::Event<>& TutorialEnded() override { return _tutorialEnded; }
    bool IsRunning() const override { return _running; }
    void ReleaseAll() override;
    // The save point: raises TutorialEnded (the tutorial goes on to its later steps).
    void EndTutorial() override { _tutorialEnded.Invoke(); }

protected:
    // Wait for one event of `owner` (the component holding it); `action` runs once when it comes (the wait
    // is gone by then). An owner already gone when the wait stops is left alone.
    template <class... Args>
    void WaitFor(engine::Component& owner, engine::Event<Args...>& event,
                 std::type_identity_t<std::function<void(Args...)>> action) {
        StopWaiting();
        const engine::EventHandlerId id = event.Add([this, action](Args... args) {
            StopWaiting();
            action(args...);
        });
        _stopWaiting = [ref = engine::Ref<engine::Component>(&owner), &event, id] {
            if (ref.Get() != nullptr) {
                event.Remove(id);
            }
        };
    }
    // The same for an event whose holder outlives the tutorial (a seam's).
    template <class... Args>
    void WaitFor(engine::Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> action) {
        StopWaiting();
        const engine::EventHandlerId id = event.Add([this, action](Args... args) {
            StopWaiting();
            action(args...);
        });
        _stopWaiting = [&event, id] { event.Remove(id); };
    }
    // Wait for a press of tab `tab` on the switcher; presses of other tabs are ignored.
    void WaitForTab(Runeclash::UI::PanelSwitcher& switcher, int tab, std::function<void()> action);
    // Wait for an event on the bus.
    void WaitForBus(GlobalGameEventBus* bus, GameEvent e, std::function<void()> action);
    void StopWaiting();

    // The tutorial's own final releases (locks off); ReleaseAll and the last action call it.
    virtual void Release() = 0;
    // The last action: releases, fades out the runners still showing, not running any more.
    void Finish();
    void SetRunners(std::initializer_list<CoreTutorial::TutorialManager*> runners);
    void SetRunning() { _running = true; }

private:
    void OnBusEvent(GameEvent e, const std::any& payload);

public:
    // Drops the wait without acting (the scene is going).
    void Detach() { StopWaiting(); }

private:
    engine::Event<> _tutorialEnded;
    bool _running = false;
    std::function<void()> _stopWaiting;
    std::vector<engine::Ref<CoreTutorial::TutorialManager>> _runners;
    GlobalGameEventBus* _bus = nullptr;
    GameEvent _busEvent{};
    std::function<void()> _busAction;
};

}  // namespace Velto
