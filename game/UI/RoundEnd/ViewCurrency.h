#pragma once

#include <any>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Sequence.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/Utils/GlobalGameEventBus.h"

class RoundDataManager;
namespace engine::ui {
class Text;
}
namespace Velto::Velto_Runeclash::Skills {
class ResourceController;
}

namespace Velto::Runeclash::UI {

// A header counter of one currency: from the first RoundReady on it counts (0.35 s) to each new amount of
// that currency, flashing green when the amount grows and red when it drops to a value other than 0. Built
// into a scene whose round is ready or under way already (a reloaded scene: no RoundReady comes), it starts
// counting at once.
class ViewCurrency final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr float kTimeSpeedText = 0.35f;
    static constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

    // Authored.
    engine::Ref<engine::ui::Text> _viewText;
    Velto_Runeclash::Skills::TypeResource _typeResource = Velto_Runeclash::Skills::TypeResource::Gold;
    float _timeSpeedText = kTimeSpeedText;

    void InjectFrom(engine::di::Container& container) override;
    // The resources or the bus missing: the counter never counts. The rounds missing: it waits for
    // RoundReady.
    void Construct(Velto_Runeclash::Skills::ResourceController* resourceController,
                   GlobalGameEventBus* eventBus, RoundDataManager* rounds = nullptr);

    // Counts from the value last counted to up or down to v.
    void CountTo(int value);
    int CurrentValue() const { return _currentValue; }
    const glm::vec4& FirstColor() const { return _firstColor; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A counter that never woke (its screen never shown) gets no OnDestroy: it lets go of the bus and the
    // resource controller here.
    ~ViewCurrency() override;

private:
    void OnRoundReady(GameEvent e, const std::any& payload);
    void OnResChanged(int value, Velto_Runeclash::Skills::TypeResource type);
    void KillTweens();
    void Unsubscribe();

    Velto_Runeclash::Skills::ResourceController* _resourceController = nullptr;
    GlobalGameEventBus* _eventBus = nullptr;
    bool _waitingForRound = false;
    engine::EventHandlerId _changeHandler = 0;
    engine::tween::Tween _countTween;
    engine::tween::Sequence _colorTween;
    glm::vec4 _firstColor{1.0f};
    int _currentValue = 0;
};

}  // namespace Velto::Runeclash::UI
