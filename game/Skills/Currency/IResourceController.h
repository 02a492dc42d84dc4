#pragma once

#include <vector>

#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Velto_Runeclash::Skills {

// The currencies seen as a contract; the game's code mostly uses ResourceController itself.
class IResourceController {
public:
    virtual ~IResourceController() = default;

    virtual int Get(TypeResource typeResource) = 0;
    virtual bool Have(TypeResource type, int value) = 0;
    virtual void Add(TypeResource type, int value) = 0;
    virtual std::vector<int> GetLastAddedValue(TypeResource typeResource, int count) = 0;
    virtual void ResetAllLastEddedValue() = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
