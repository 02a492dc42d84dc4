#pragma once

#include "engine/ui/Feedback.h"

namespace engine::ui {

// A hold in a FeedbackPlayer's list: the play stops here until Resume. It writes nothing.
class HoldFeedback final : public Feedback {
public:
    HoldFeedback() { duration = 0.0f; }

    void Capture() override {}
    void Apply(float) override {}
    void Restore() override {}
    bool IsHold() const override { return true; }
};

}  // namespace engine::ui
