#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "game/SheetParser/ESheet.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace GoogleSpreadsheets {

// The start-up's way into the spreadsheet import: initialise the importer, then download the sheets of the
// mask and hand them to the parser, with no completion callback; the task ends when the import has. Empty
// while the game has no importer to offer.
using SheetImport = std::function<engine::async::Task<>(IGoogleSheetParser* parser, ESheet sheets)>;

}  // namespace GoogleSpreadsheets
