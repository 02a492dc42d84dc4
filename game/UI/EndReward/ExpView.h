#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/UI/EndReward/CurrencyViewBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Velto {
class DiceConfigsController;
}
namespace Velto::Runeclash::Data {
class DiceConfig;
class PlayerSave;
class SoundsConfig;
}  // namespace Velto::Runeclash::Data
namespace Velto::Velto_Runeclash::Skills {
class ResourceController;
}
class SoundManager;

namespace Velto::Runeclash::UI {

// The counter of one die's colour currency (the colour of the die's current era), with the die's experience
// icon. Set up by Init only.
class ExpView final : public CurrencyViewBase {
public:
    // Authored.
    engine::Ref<engine::Transform> _presentIcon;
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Text> _expCountText;
    float _duration = 0.25f;

    // Only the first call acts.
    void Init(std::shared_ptr<Data::DiceConfig> diceConfig, Data::PlayerSave* playerSave,
              SoundManager* soundManager, Data::SoundsConfig* soundsConfig,
              DiceConfigsController* diceConfigsController,
              Velto_Runeclash::Skills::ResourceController* resourceController);

    engine::Transform* IconTransform() const override { return _presentIcon.Get(); }
    void Show() override { ScaleIn(_duration); }
    void Hide() override { ScaleOut(_duration); }
    void UpdateInfo() override;
    void OnExpObjectReached(int count) override;

    std::int64_t ShownAmount() const { return _expCount; }

private:
    int RealAmount() const;

    std::shared_ptr<Data::DiceConfig> _diceConfig;
    Data::PlayerSave* _playerSave = nullptr;
    Data::SoundsConfig* _soundsConfig = nullptr;
    DiceConfigsController* _diceConfigsController = nullptr;
    Velto_Runeclash::Skills::ResourceController* _resourceController = nullptr;
    bool _initialized = false;
    std::int64_t _expCount = 0;
};

}  // namespace Velto::Runeclash::UI
