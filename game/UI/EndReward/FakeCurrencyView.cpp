/*
 * Stands in for all dice with a single icon, so it keeps no amount: an arriving token only
 * triggers the pop and the arrival effects. The lists of ids and currencies are built from the
 * configurations at each call, so they follow a die whose current configuration changes.
 */
#include "game/UI/EndReward/FakeCurrencyView.h"

#include <string>

#include "engine/di/ArgumentNullException.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Configs/SoundsConfig.h"

namespace Velto::Runeclash::UI {

void FakeCurrencyView::Init(DiceConfigsController* diceConfigsController, Data::SoundsConfig* soundsConfig) {
    if (diceConfigsController == nullptr) {
        throw engine::di::ArgumentNullException("diceConfigsController");
    }
    _diceConfigsController = diceConfigsController;
    _soundsConfig = soundsConfig;
}

std::vector<int> FakeCurrencyView::GetAllIDs() const {
    std::vector<int> ids;
    if (_diceConfigsController != nullptr) {
        for (const auto& data : _diceConfigsController->DiceConfigsDatas()) {
            ids.push_back(data.Id());
        }
    }
    return ids;
}

std::vector<Velto_Runeclash::Skills::TypeResource> FakeCurrencyView::GetAllResourceTypes() const {
    std::vector<Velto_Runeclash::Skills::TypeResource> types;
    // Without a controller GetAllIDs gives an empty list, so the loop body never meets a null one.
    // An id without a current configuration is left out, so the result can be shorter than the id
    // list and must not be matched to it by index.
    for (const int id : GetAllIDs()) {
        if (auto config = _diceConfigsController->GetCurrentDiceConfigById(id)) {
            types.push_back(config->TypeResource());
        }
    }
    return types;
}

void FakeCurrencyView::OnExpObjectReached(int /*count*/) {
    Pop(_presentIcon.Get());
    PlayArrival(_soundsConfig != nullptr ? _soundsConfig->ReceiveExp1 : std::string());
}

}  // namespace Velto::Runeclash::UI
