/*
 * Shows how much of one die's currency the player has, as a number that catches up while reward
 * tokens land. Init stores the services and reads the real amount once through UpdateInfo; each
 * arriving token then raises the shown number towards that amount. The wallet itself is only read
 * here.
 */
#include "game/UI/EndReward/ExpView.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/SoundsConfig.h"
#include "game/Skills/Currency/ResourceController.h"

namespace Velto::Runeclash::UI {

void ExpView::Init(std::shared_ptr<Data::DiceConfig> diceConfig, Data::PlayerSave* playerSave,
                   SoundManager* /*soundManager*/, Data::SoundsConfig* soundsConfig,
                   DiceConfigsController* diceConfigsController,
                   Velto_Runeclash::Skills::ResourceController* resourceController) {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _diceConfig = std::move(diceConfig);
    _playerSave = playerSave;
    _soundsConfig = soundsConfig;
    _diceConfigsController = diceConfigsController;
    _resourceController = resourceController;
    UpdateInfo();
}

// Looks the die up again by id, so the currency follows the configuration that is current now; the
// one given to Init only serves when the lookup finds none. Without a configuration or a resource
// controller the amount is 0.
int ExpView::RealAmount() const {
    if (_diceConfig == nullptr || _resourceController == nullptr) {
        return 0;
    }
    std::shared_ptr<Data::DiceConfig> current =
        _diceConfigsController != nullptr ? _diceConfigsController->GetCurrentDiceConfigById(_diceConfig->Id)
                                          : nullptr;
    const Data::DiceConfig& config = current != nullptr ? *current : *_diceConfig;
    return _resourceController->Get(config.TypeResource());
}

void ExpView::UpdateInfo() {
    if (_diceConfig == nullptr) {
        return;
    }
    if (engine::ui::Image* icon = _iconImage.Get();
        icon != nullptr && _diceConfig->DiceIconsConfig != nullptr) {
        icon->SetSprite(_diceConfig->DiceIconsConfig->IconDiceExp);
    }
    _expCount = RealAmount();
    if (engine::ui::Text* text = _expCountText.Get()) {
        text->SetText(std::to_string(_expCount));
    }
}

void ExpView::OnExpObjectReached(int count) {
    Pop(_presentIcon.Get());
    // A token may carry more than is left to show, so the sum is capped at the real amount: 10
    // shown, 12 owned and a token of 3 give 12, not 13.
    _expCount = std::min<std::int64_t>(_expCount + count, RealAmount());
    if (engine::ui::Text* text = _expCountText.Get()) {
        text->SetText(std::to_string(_expCount));
    }
    PlayArrival(_soundsConfig != nullptr ? _soundsConfig->ReceiveExp1 : std::string());
}

}  // namespace Velto::Runeclash::UI
