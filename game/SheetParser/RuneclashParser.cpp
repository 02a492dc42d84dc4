/*
 * Passes each sheet to the parser for its flag. Six of these are built for the single call around
 * the shared balance, while the skill cost parser is supplied from outside and kept. Errors thrown
 * by a parser pass through to the caller.
 */
#include "game/SheetParser/RuneclashParser.h"

#include <stdexcept>
#include <utility>

#include "game/SheetParser/BattleExpParser.h"
#include "game/SheetParser/CurrencyParser.h"
#include "game/SheetParser/DiceParser.h"
#include "game/SheetParser/LevelParser.h"
#include "game/SheetParser/TowerParser.h"
#include "game/SheetParser/UnitsParser.h"

namespace GoogleSpreadsheets {

RuneclashParser::RuneclashParser(std::shared_ptr<Velto::Runeclash::Data::GameBalance> gameBalance,
                                 std::shared_ptr<SkillBuyCostParser> skillBuyCostParser)
    : _gameBalance(std::move(gameBalance)), _skillBuyCostParser(std::move(skillBuyCostParser)) {
    // Checked here because Parse uses the pointer without a test of its own.
    if (_skillBuyCostParser == nullptr) {
        throw std::invalid_argument("RuneclashParser: skillBuyCostParser is null");
    }
}

void RuneclashParser::Parse(const Rows& values, ESheet sheet) {
    // Called only in the cases that write to the balance, so a skill cost sheet or an ignored
    // value does not fail here when the balance is missing.
    auto balance = [this]() -> Velto::Runeclash::Data::GameBalance& {
        if (_gameBalance == nullptr) {
            throw std::logic_error("RuneclashParser: no balance to write the sheet into");
        }
        return *_gameBalance;
    };
    // Compares the whole value, so the caller must pass one flag at a time: Units | Dices is 12,
    // matches no case and is ignored.
    switch (sheet) {
        case ESheet::Towers:
            TowerParser(balance()).Parse(values);
            break;
        case ESheet::BattleExp:
            BattleExpParser(balance()).Parse(values);
            break;
        case ESheet::Levels:
            LevelParser(balance()).Parse(values);
            break;
        case ESheet::Units:
            UnitsParser(balance()).Parse(values);
            break;
        case ESheet::Dices:
            DiceParser(balance()).Parse(values);
            break;
        case ESheet::Currency:
            CurrencyParser(balance()).Parse(values);
            break;
        case ESheet::SkillBuyCost:
            _skillBuyCostParser->Parse(values);
            break;
        default:
            break;
    }
}

}  // namespace GoogleSpreadsheets
