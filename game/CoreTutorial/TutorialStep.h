#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/CoreTutorial/IPayload.h"

namespace CoreTutorial {

// One step of a tutorial runner. Run(callback) starts the step's loop: from the next frame on, once a frame
// while the step runs, Condition() is checked and, when it holds, Stop() ends the step (Stop calls the
// callback). The runner drives the loop (Poll), so a step whose object is hidden meanwhile (a list left for
// the page its click opened) still ends. Destroying the step ends its loop.
class TutorialStep : public engine::Component {
public:
    // The step's place on screen (the hole goes to its world position).
    engine::Ref<engine::ui::RectTransform> UiRect;

    virtual std::shared_ptr<IPayload> Payload() const { return _payload; }
    virtual void SetPayload(std::shared_ptr<IPayload> payload) { _payload = std::move(payload); }

    // Starts the loop; the base keeps no callback.
    virtual void Run(std::function<void()> callback);
    virtual bool Condition() = 0;
    virtual void Stop() = 0;

    bool IsRunning() const { return _running; }
    // One turn of the loop: from the frame after Run, Stop when Condition holds.
    void Poll();

    void OnDestroy() override;

protected:
    // The loop body: starts checking Condition from the next frame.
    virtual void Run();
    // Ends the loop (Stop's first act in a step).
    void EndLoop() { _running = false; }

private:
    std::shared_ptr<IPayload> _payload;
    bool _running = false;
    int _startFrame = -1;
};

}  // namespace CoreTutorial
