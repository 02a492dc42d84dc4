/*
 * Searches the list before appending, so a repeated currency keeps the place of its first choice.
 */
#include "game/RoundReward/SelectedCurrencyController.h"

#include <algorithm>

namespace Velto::Velto_Runeclash::RoundReward {

void SelectedCurrencyController::Add(Skills::TypeResource type) {
    if (std::find(_types.begin(), _types.end(), type) == _types.end()) {
        _types.push_back(type);
    }
}

}  // namespace Velto::Velto_Runeclash::RoundReward
