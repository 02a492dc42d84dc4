/*
 * Runs a tutorial step that ends after a click of its button. Run stores the runner's callback and
 * adds a listener, the click only sets a flag, and Stop detaches and then calls the callback.
 * Payload describes the hole, either as Configure stored it or as measured from the button.
 */
#include "game/CoreTutorial/ClickStep.h"

#include <iostream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/CoreTutorial/PayloadMask.h"

namespace CoreTutorial {

void ClickStep::Awake() {
    Configure();
}

void ClickStep::Configure() {
    if (UiRect.Get() == nullptr) {
        UiRect = GetComponent<engine::ui::RectTransform>();
    }
    SetPayload(std::make_shared<PayloadMask>(_spriteMask, _size));
}

void ClickStep::Run(std::function<void()> callback) {
    // A second Run first drops the earlier listener, so at most one is attached.
    Detach();
    _callback = std::move(callback);
    _conditionComplete = false;
    engine::ui::Button* button = _button.Get();
    if (button == nullptr || !button->gameObject().activeInHierarchy()) {
        const std::string line = "Tutorial: the step \"" + gameObject().name() + "\" has " +
                                 (button == nullptr ? "no button" : "its button hidden") +
                                 "; it ends at once";
        _reports.push_back(line);
        std::cerr << line << std::endl;
        // Emptied before the call, because the callback may run this step again and store a new
        // one.
        const std::function<void()> done = std::move(_callback);
        _callback = nullptr;
        if (done) {
            done();
        }
        return;
    }
    TutorialStep::Run();
    // Kept apart from _button, so Detach reaches the button that has the listener even if _button
    // is changed meanwhile.
    _attached = button;
    _clickHandler = button->onClick().AddListener([this] { Execute(); });
}

std::shared_ptr<IPayload> ClickStep::Payload() const {
    if (_fitMargin < 0.0f || _button.Get() == nullptr) {
        return TutorialStep::Payload();
    }
    return std::make_shared<PayloadMask>(_spriteMask, FittedSize());
}

glm::vec2 ClickStep::FittedSize() const {
    const auto& rect = engine::ui::RectTransform::Of(_button->gameObject());
    glm::vec2 scale(rect.transform().lossyScale());
    if (const engine::ui::Canvas* canvas = rect.canvas()) {
        const glm::vec2 canvasScale(canvas->transform().lossyScale());
        if (canvasScale.x > 0.0f && canvasScale.y > 0.0f) {
            // Takes the canvas's own scale out, and the check above keeps zero from being a
            // divisor. A button 200 wide at scale 3 on a canvas at scale 2, with a margin of 20,
            // gives 200 * 1.5 + 20 = 320.
            scale /= canvasScale;
        }
    }
    return glm::vec2(rect.rect().width, rect.rect().height) * scale + glm::vec2(_fitMargin);
}

void ClickStep::Stop() {
    EndLoop();
    Detach();
    // Taken out first, so a second Stop, even from inside the callback, finds nothing to call.
    const std::function<void()> done = std::move(_callback);
    _callback = nullptr;
    if (done) {
        done();
    }
}

void ClickStep::Detach() {
    if (engine::ui::Button* button = _attached.Get()) {
        button->onClick().RemoveListener(_clickHandler);
    }
    _attached = nullptr;
    _clickHandler = 0;
}

void ClickStep::OnDestroy() {
    Detach();
    TutorialStep::OnDestroy();
}

}  // namespace CoreTutorial
