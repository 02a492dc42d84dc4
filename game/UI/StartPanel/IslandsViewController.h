#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
namespace Velto::Runeclash::Data {
class PlayerSave;
}

namespace Velto::Runeclash::UI {

class Island;

// The lobby's browser of era islands: a row slid one island at a time by two arrows. It starts on the
// player's era; the islands past it are locked. Each arrow is pressable only where there is an island on its
// side; while a slide runs the arrows do nothing. IslandChanged tells the index once a slide has ended.
class IslandsViewController final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr glm::vec2 kDefaultPosition{-265.0f, 0.0f};
    static constexpr glm::vec2 kStep{-515.0f, 0.0f};
    static constexpr glm::vec3 kBackSize{0.9f, 0.9f, 0.9f};

    // Authored: one island per era, in era order.
    std::vector<engine::Ref<Island>> _islands;
    engine::Ref<engine::ui::RectTransform> _container;
    engine::Ref<engine::ui::Button> _prevIslandButton;
    engine::Ref<engine::ui::Button> _nextIslandButton;
    float _animateSwitchDuration = 0.5f;
    float _animateShowDuration = 0.25f;

    engine::Event<int> IslandChanged;

    void InjectFrom(engine::di::Container& container) override;
    // The profile may be missing (a screen's test): the first era then.
    void Cunstruct(Data::PlayerSave* playerSave) { _playerSave = playerSave; }

    void Awake() override;
    void OnDestroy() override;

    // Back on the player's era: a running slide ends first (without its IslandChanged), the row is placed at
    // once, the islands past the era locked.
    void Init();
    // Island c lit and bobbing, the others faded and set back; each arrow pressable when it has an island on
    // its side.
    void UpdateInfo(int currentIsland);
    // false: both arrows unpressable (a tutorial holds the player on the island); true: each arrow back to
    // its own rule.
    void ChangeLockSwitchIslandButtons(bool isUnlock);

    // The arrows' steps; nothing during a slide or with no island on that side.
    void Previous();
    void Next();

    int CurrentIsland() const { return _currentIsland; }
    bool IsSliding() const { return _tween.IsActive(); }
    int CurrentEra() const;

private:
    void Slide(int direction);
    Island* IslandAt(int index) const;

    Data::PlayerSave* _playerSave = nullptr;
    engine::tween::Tween _tween;
    int _currentIsland = 0;
    bool _locked = false;
    engine::EventHandlerId _prevHandler = 0;
    engine::EventHandlerId _nextHandler = 0;
    bool _listening = false;
};

}  // namespace Velto::Runeclash::UI
