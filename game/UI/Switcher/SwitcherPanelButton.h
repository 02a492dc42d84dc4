#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/UI/Switcher/SwitcherButtonType.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

// One tab of the bottom bar: its button, its background (enabled while current), its icon (moved and sized
// by whether it is current, swapped for the lock icon while locked), its label (shown only while current)
// and its badge objects. Locking changes only the look; whether it can be pressed is Activate/Deactivate.
class SwitcherPanelButton final : public engine::Component {
public:
    // Authored.
    bool _left = false;
    bool _right = false;
    SwitcherButtonType _type = SwitcherButtonType::Tower;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _icon;
    std::vector<engine::Ref<engine::GameObject>> _upgradeIndicators;
    std::string _enableBackSprite;
    std::string _disableBackSprite;
    std::string _bigIconSprite;
    std::string _smallIconSprite;
    std::string _lockSprite;
    engine::Ref<engine::ui::Text> _text;
    glm::vec4 _lockColor{0.45f, 0.45f, 0.5f, 1.0f};
    glm::vec4 _unlockColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 _targetPos{0.0f, -65.0f};
    glm::vec2 _defaultPos{0.0f, -87.5f};
    glm::vec2 _targetScale{90.0f, 90.0f};
    glm::vec2 _defaultScale{112.0f, 112.0f};

    // Listens to its button (a click raises ButtonClicked) and takes its own rectangle.
    void Init();
    // Make the button pressable, or not (turning the badge off); both do nothing while locked.
    void Activate();
    void Deactivate();
    // The lock icon and tint, or the small icon and the unlocked tint; neither changes pressability.
    void Lock();
    void Unlock();
    // Every badge object on or off; nothing while locked.
    void ChangeActiveStateUpgradeIcon(bool isActive);
    // The current or not-current look: background at once, the label hidden at once when not current; the
    // icon moves and resizes over `duration` (linear) and the label shows at the end when current. The lock
    // flags are the neighbours', for a look that may use them.
    void ChangeSize(float duration, bool isActive, bool leftIsLock, bool rightIsLock);
    // Also animates the tab's own size, refreshing the layout group at every step, and at the end swaps the
    // icon for the big or small one.
    void ChangeSize(const glm::vec2& size, float duration, engine::ui::LayoutGroup* layoutGroup,
                    bool isActive);

    void OnDestroy() override;

    SwitcherButtonType Type() const { return _type; }
    bool IsLocked() const { return _isLocked; }
    engine::ui::RectTransform* UiRect() const { return _uiRect.Get(); }
    engine::ui::Button* Button() const { return _button.Get(); }
    engine::Event<SwitcherPanelButton&>& ButtonClicked() { return _buttonClicked; }

private:
    void StartSequence(float duration, bool isActive);

    engine::Ref<engine::ui::RectTransform> _uiRect;
    engine::tween::Sequence _sequence;
    bool _isLocked = false;
    engine::EventHandlerId _clickHandler = 0;
    bool _listening = false;
    engine::Event<SwitcherPanelButton&> _buttonClicked;
};

}  // namespace Velto::Runeclash::UI
