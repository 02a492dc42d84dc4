#pragma once

#include <memory>

#include "game/Configs/GameBalance.h"
#include "game/SheetParser/IGoogleSheetParser.h"

namespace GoogleSpreadsheets {

// "Skill_Buy_Cost": every row whose cell 1 reads as a whole number adds that price (headings fall out);
// the prices replace the skill purchase costs. Refused: negative prices, no price at all.
class SkillBuyCostParser {
public:
    static constexpr const char* kSheet = "Skill_Buy_Cost";
    // Throws std::invalid_argument naming "gameBalance" when there is none.
    explicit SkillBuyCostParser(std::shared_ptr<Velto::Runeclash::Data::GameBalance> gameBalance);
    void Parse(const IGoogleSheetParser::Rows& rows);

private:
    std::shared_ptr<Velto::Velto_Runeclash::Skills::SkillBuyConfig> _skillBuyConfig;
};

}  // namespace GoogleSpreadsheets
