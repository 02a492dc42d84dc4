#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Velto::Runeclash::UI {

// Spins its object while enabled: the Euler angles it woke with are restored when it is enabled, then grow
// by _rotateDirection × _speedRotate degrees a second (real time with _isUnscaled, game time otherwise).
class ElementRotator final : public engine::Component {
public:
    // Authored.
    float _speedRotate = 60.0f;
    glm::vec3 _rotateDirection{0.0f, 1.0f, 0.0f};
    bool _isUnscaled = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool Started() const { return _started; }
    const glm::vec3& CurrentAngles() const { return _currentAngles; }

private:
    glm::vec3 _startAngles{0.0f};
    glm::vec3 _currentAngles{0.0f};
    bool _started = false;
};

}  // namespace Velto::Runeclash::UI
