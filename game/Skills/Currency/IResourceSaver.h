#pragma once

#include "game/Saves/Data/CurrencySaveData.h"

namespace Velto::Velto_Runeclash::Skills {

// Where the currencies are kept between runs: the "ResourceControllerKey" record.
class IResourceSaver {
public:
    virtual ~IResourceSaver() = default;

    // The record as the save holds it (the default when absent), migrated to the current layout.
    virtual Runeclash::Saves::Data::CurrencySaveData Load() = 0;
    virtual void Save(const Runeclash::Saves::Data::CurrencySaveData& data) = 0;
};

}  // namespace Velto::Velto_Runeclash::Skills
