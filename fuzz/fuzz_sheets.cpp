// Feeds arbitrary bytes to the sheet import as one answer of the service, over the shipped balance. The
// first byte picks the sheet. An answer may be refused with SheetImportError (not of the expected form) or
// SheetParseError (a sheet that cannot be used); anything else (a crash, a sanitizer report, another
// exception) is a bug. A refused sheet must leave every value it could write as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Configs/BalanceLoader.h"
#include "game/SheetParser/GoogleSheetsImporter.h"
#include "game/SheetParser/RuneclashParser.h"
#include "game/SheetParser/SheetImportError.h"
#include "game/SheetParser/SheetParseError.h"
#include "game/SheetParser/SkillBuyCostParser.h"

namespace {

using Velto::Runeclash::Data::BalanceLoader;
using Velto::Runeclash::Data::GameBalance;

std::shared_ptr<GameBalance> Balance() {
    // Loaded once: accepted sheets stay written, as they would over one start of the game.
    static const std::shared_ptr<GameBalance> balance =
        BalanceLoader::LoadFromAssets(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
    return balance;
}

std::size_t LevelsShape(const GameBalance& balance) {
    std::size_t waves = balance.Levels.size();
    for (const auto& level : balance.Levels) {
        waves = waves * 31 + level.EnemiesWaves.size();
    }
    return waves;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    using namespace GoogleSpreadsheets;
    const auto& sheet = GoogleSheetsImporter::Sheets()[data[0] % GoogleSheetsImporter::Sheets().size()];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::shared_ptr<GameBalance> balance = Balance();
    RuneclashParser parser(balance, std::make_shared<SkillBuyCostParser>(balance));
    const std::size_t levels = LevelsShape(*balance);
    const std::size_t towers = balance->PlayerTower->Levels.size();
    const auto costs = balance->SkillBuyConfig->Costs();
    try {
        parser.Parse(GoogleSheetsImporter::ReadRows(body, sheet.name), sheet.flag);
    } catch (const SheetImportError&) {
    } catch (const SheetParseError&) {
        if (LevelsShape(*balance) != levels || balance->PlayerTower->Levels.size() != towers ||
            balance->SkillBuyConfig->Costs() != costs) {
            std::abort();  // a refused sheet wrote part of itself
        }
    }
    return 0;
}
