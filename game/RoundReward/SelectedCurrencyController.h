#pragma once

#include <vector>

#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::RoundReward {

// The currencies the current round can pay, in the order they were chosen, each once.
class SelectedCurrencyController {
public:
    // A currency already listed is ignored.
    void Add(Skills::TypeResource type);
    const std::vector<Skills::TypeResource>& GetTypes() const { return _types; }
    void ResetValues() { _types.clear(); }

private:
    std::vector<Skills::TypeResource> _types;
};

}  // namespace Velto::Velto_Runeclash::RoundReward
