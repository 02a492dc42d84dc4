#pragma once

#include <any>
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "game/Skills/Currency/TypeResource.h"
#include "game/UI/EndReward/CurrencyViewBase.h"
#include "game/Utils/GameEvent.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace Velto {
class GlobalGameEventBus;
}
namespace Velto::Runeclash::Data {
class SoundsConfig;
}
namespace Velto::Velto_Runeclash::Skills {
class ResourceController;
}
class SoundManager;

namespace Velto::Runeclash::UI {

// The counter of one currency: it shows the amount, refreshes on every change and at RoundRequestRestart
// (which also makes its shop shortcut pressable; RoundStarted makes it not), and counts arriving tokens up,
// never past the real amount.
class CurrencyView final : public CurrencyViewBase, public engine::di::IInjectable {
public:
    static constexpr float kDefaultDuration = 0.25f;

    // Authored.
    Velto_Runeclash::Skills::TypeResource _typeResource = Velto_Runeclash::Skills::TypeResource::Gold;
    engine::Ref<engine::Transform> _presentIcon;
    engine::Ref<engine::ui::Text> _expCountText;
    engine::Ref<engine::ui::Button> _shopProxyButton;
    float _duration = kDefaultDuration;

    void InjectFrom(engine::di::Container& container) override;
    // Throws engine::di::ArgumentNullException naming "soundManager", "soundsConfig", "resourceController" or
    // "globalGameEventBus".
    void Construct(SoundManager* soundManager, Data::SoundsConfig* soundsConfig,
                   Velto_Runeclash::Skills::ResourceController* resourceController,
                   GlobalGameEventBus* globalGameEventBus);

    engine::Transform* IconTransform() const override { return _presentIcon.Get(); }
    // Scale 0 to 1 in _duration with an out-back ease, in real time.
    void Show() override;
    // Scale 1 to 0 in _duration with an in-back ease, in real time; then the object is switched off.
    void Hide() override;
    void UpdateInfo() override;
    // Pop, the shown amount grows by count and stops at the real amount, sound and haptic.
    void OnExpObjectReached(int count) override;
    // The amount less the currency's last two changes.
    void StepBack() override;

    std::int64_t ShownAmount() const { return _expCount; }

    void OnDestroy() override;
    // A counter that never woke (its object stayed off) gets no OnDestroy: it lets go of its subscriptions
    // here.
    ~CurrencyView() override;

private:
    void Unsubscribe();
    void ShowAmount();
    void OnRoundRequestRestart(GameEvent e, const std::any& payload);
    void OnRoundStarted(GameEvent e, const std::any& payload);

    SoundManager* _soundManager = nullptr;
    Data::SoundsConfig* _soundsConfig = nullptr;
    Velto_Runeclash::Skills::ResourceController* _resourceController = nullptr;
    GlobalGameEventBus* _eventBus = nullptr;
    engine::EventHandlerId _changedHandler = 0;
    std::int64_t _expCount = 0;
};

}  // namespace Velto::Runeclash::UI
