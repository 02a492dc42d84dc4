#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/CoreTutorial/TutorialStep.h"

namespace CoreTutorial {

// A step that waits for one click of its button: the click marks the step done and the next per-frame check
// ends it (the click is the button's own action too; the step does not block it). A step whose button is
// missing, or not shown when the step runs, ends at once and says so in Reports(), so it cannot hold the
// screen. Any number of clicks before the check end the step once.
class ClickStep final : public TutorialStep {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _button;
    std::string _spriteMask;  // the hole's picture; empty keeps the runner's
    glm::vec2 _size{0.0f};    // the hole's size; zero keeps the runner's
    // At or above 0: when the step runs, the hole's size is the button's as drawn on its canvas (a card
    // shown larger, say) plus this margin, instead of _size.
    float _fitMargin = -1.0f;

    // Fills UiRect (its own rectangle, when it has none) and the payload from the authored fields; Awake
    // calls it, a step made at run time after setting its fields may call it again.
    void Configure();

    // Fitted to the button (_fitMargin), the size is measured now.
    std::shared_ptr<IPayload> Payload() const override;

    using TutorialStep::Run;
    void Run(std::function<void()> callback) override;
    bool Condition() override { return _conditionComplete; }
    void Stop() override;
    // The button's listener.
    void Execute() { _conditionComplete = true; }

    const std::vector<std::string>& Reports() const { return _reports; }

    // Whether the hole is fitted to the button (_fitMargin at or above 0, with a button), and that size now:
    // the button as drawn on its canvas plus the margin.
    bool Fitted() const { return _fitMargin >= 0.0f && _button.Get() != nullptr; }
    glm::vec2 FittedSize() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Detach();

    bool _conditionComplete = false;
    std::function<void()> _callback;
    engine::Ref<engine::ui::Button> _attached;
    engine::EventHandlerId _clickHandler = 0;
    std::vector<std::string> _reports;
};

}  // namespace CoreTutorial
