#pragma once

#include <map>

#include "game/Core/Extension/BoundedStack.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::Skills {

// The currency record in the controller's in-memory form: each history as a bounded stack.
struct ConvertedResourceSaveData {
    std::map<TypeResource, int> Resources;
    std::map<TypeResource, BoundedStack<int>> LastAddedValue;
};

}  // namespace Velto::Velto_Runeclash::Skills
