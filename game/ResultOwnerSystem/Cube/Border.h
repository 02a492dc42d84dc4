#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/ResultOwnerSystem/Cube/ResultProperties.h"
#include "game/ResultOwnerSystem/Cube/SideBorder.h"

namespace engine {
class Transform;
}

namespace ResultOwnerSystem {

// One face of a die: the local rotation the die model turns to when this face is thrown, the face's icon and
// number, its label, and the result it spawns.
class Border final : public engine::Component {
public:
    static constexpr float kCountScale = 1.3f;  // the number swells to this and shrinks back
    static constexpr float kCountScaleDuration = 0.25f;
    static constexpr int kCountHighlightMs = 250;  // game time the new number stays green

    Border() = default;

    // Copies the result into the face's own (made when absent); the shown count becomes its count.
    void SetItemProperties(const ResultProperties& properties);
    void SetIcon(std::string sprite) { _icon = std::move(sprite); }
    void SetText(std::string text) { _text = std::move(text); }
    // Labels the face from its direction seen from the die model (see SideBorder); unchanged when the face
    // points along no axis.
    void DetectFace();
    // When the result's count differs from the shown one: the number swells and shrinks (real time) and shows
    // the new count in green for 250 ms of game time, then in white.
    void Animate();

    void SetRoot(engine::Transform* root) { _root = root; }
    const glm::vec3& TargetRotate() const { return _targetRotate; }
    const std::shared_ptr<ResultProperties>& ItemProperties() const { return _itemProperties; }
    ResultOwnerSystem::SideBorder GetSideBorder() const { return _sideBorder; }
    const std::string& Icon() const { return _icon; }
    const std::string& Text() const { return _text; }
    float TextScale() const { return _textScale; }
    const glm::vec4& TextColor() const { return _textColor; }
    int CurrentCount() const { return _currentCount; }

    void OnDestroy() override;

    // Authored.
    glm::vec3 _targetRotate{0.0f};

private:
    engine::async::Task<> ShowNewCount(int count);

    std::string _icon;
    std::string _text;
    float _textScale = 1.0f;
    glm::vec4 _textColor{1.0f};
    engine::Transform* _root = nullptr;
    int _currentCount = 0;
    std::shared_ptr<ResultProperties> _itemProperties;
    ResultOwnerSystem::SideBorder _sideBorder = ResultOwnerSystem::SideBorder::Top;
    engine::tween::Tween _scaleTween;
};

}  // namespace ResultOwnerSystem
