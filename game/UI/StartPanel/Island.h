#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace Velto::Runeclash::UI {

// One era's island in the lobby's browser: locked (its lock shown, the grey sprite) or open, faded or lit,
// and, while it is the one looked at, bobbing up and down on the game clock.
class Island final : public engine::Component {
public:
    static constexpr float kOffsetForContainer = 257.5f;

    // Authored.
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::GameObject> _lockImage;
    std::string _activateSprite;
    std::string _deactivateSprite;
    glm::vec4 _fadeColor{0.45f, 0.45f, 0.5f, 1.0f};
    float _speedFly = 0.2f;
    float _amplitude = 20.0f;

    // Remembers the anchored position it was laid out at.
    void Awake() override;
    void Lock();
    void Unlock();
    void Fade();
    void Unfade();
    void StartAnimate() { _isAnimate = true; }
    void StopAnimate() { _isAnimate = false; }
    bool IsAnimate() const { return _isAnimate; }
    bool IsLocked() const { return _locked; }
    glm::vec2 DefaultPosition() const { return _defaultPosition; }

    // While bobbing: y = laid-out y - kOffsetForContainer + amplitude x sin(game seconds x speed).
    void Update() override;

private:
    glm::vec2 _defaultPosition{0.0f};
    bool _isAnimate = false;
    bool _locked = false;
};

}  // namespace Velto::Runeclash::UI
