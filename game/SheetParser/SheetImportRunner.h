#pragma once

#include <memory>
#include <ostream>

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/ESheet.h"

namespace GoogleSpreadsheets {

// The import for tools that have no start-up scene (the simulator): runs it on a world of its own, in real
// time, over the given balance. A refusal or failure is written to `report` and the balance kept as it then
// stands; true when every asked sheet was imported.
class SheetImportRunner {
public:
    static bool Run(const std::shared_ptr<Velto::Runeclash::Data::GameBalance>& balance, ESheet sheets,
                    std::ostream& report);
};

}  // namespace GoogleSpreadsheets
