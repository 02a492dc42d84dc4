#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

// One line of the purchase-reward panel: an icon and a count, brought in by a pulse of scales under a
// white flash.
class InAppRewardCellView final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Image> _whiteFill;
    engine::Ref<engine::ui::Image> _rewardIcon;
    engine::Ref<engine::ui::Text> _count;
    glm::vec3 _stepOne{1.2f};
    glm::vec3 _stepTwo{0.9f};
    float _duration = 0.1f;
    float _fadeValue = 0.7f;

    // Shows the line with that icon and count text (an empty text hides the count), at scale 0.
    void Fill(const std::string& icon, const std::string& count);
    // Hides the line and stops its animation.
    void Clear();
    // Scale to _stepOne over _duration while the flash fades to _fadeValue over half of it, then to
    // _stepTwo while the flash fades out, then to 1; IsAnimated until it ends (at once when the line
    // cannot run).
    void Animate();
    // A sequence killed mid-way (its line destroyed) leaves no one waiting on it.
    bool IsAnimated() const { return _isAnimated && _sequence.IsActive(); }
    // Game times of the last animation's start and end (-1: not yet), for reports.
    float AnimatedAt() const { return _animatedAt; }
    float LandedAt() const { return _landedAt; }

    void OnDestroy() override;

private:
    void Stop();

    engine::tween::Sequence _sequence;
    bool _isAnimated = false;
    float _animatedAt = -1.0f;
    float _landedAt = -1.0f;
};

}  // namespace Velto::Runeclash::UI
