#pragma once

#include <memory>

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/IGoogleSheetParser.h"
#include "game/SheetParser/SkillBuyCostParser.h"

namespace GoogleSpreadsheets {

// The project's sheet parser: sends each sheet to its parser; None and unknown values are ignored. Every
// sheet is parsed into a copy of what it writes and committed whole: a refused sheet (SheetParseError)
// leaves the balance as it was.
class RuneclashParser : public IGoogleSheetParser {
public:
    // A missing balance is accepted (parsing a sheet then throws std::logic_error); a missing cost parser
    // throws std::invalid_argument naming "skillBuyCostParser".
    RuneclashParser(std::shared_ptr<Velto::Runeclash::Data::GameBalance> gameBalance,
                    std::shared_ptr<SkillBuyCostParser> skillBuyCostParser);

    void Parse(const Rows& values, ESheet sheet) override;

private:
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> _gameBalance;
    std::shared_ptr<SkillBuyCostParser> _skillBuyCostParser;
};

}  // namespace GoogleSpreadsheets
