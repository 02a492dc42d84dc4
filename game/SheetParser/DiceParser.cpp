/*
 * Walks the rows once and writes die faces, cooldowns and experience caps into tables that the
 * balance already holds. A one-cell row moves `face` and `stats` to the next configuration's
 * tables, and the level rows after it fill them from level 0 up. All edits go to copies, which
 * replace the real tables only after the last row, so a refusal part way leaves the balance
 * unchanged.
 */
#include "game/SheetParser/DiceParser.h"

#include <cctype>
#include <map>
#include <vector>

#include "game/SheetParser/SheetRules.h"

namespace GoogleSpreadsheets {

using namespace Velto::Runeclash::Data;
using Velto::DiceSidesConfig;

void DiceParser::Parse(const IGoogleSheetParser::Rows& rows) {
    const SheetRules rules(kSheet);
    // Flattened so that the block number is a direct index: if the first die has 3 configurations,
    // block 3 is the second die's first one.
    std::vector<DiceConfig*> configs;
    for (auto& dice : _balance.DiceIds) {
        for (auto& config : dice.DiceConfigs) {
            configs.push_back(config.get());
        }
    }
    // What is being written, one copy per table (configurations may share one); committed at the end.
    std::map<DiceSidesConfig*, DiceSidesConfig> sides;
    std::map<Velto::DiceLevelsConfig*, std::vector<DiceStats>> levels;
    DiceSidesConfig* face = nullptr;
    std::vector<DiceStats>* stats = nullptr;
    int block = -1;
    int level = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        const int row = static_cast<int>(r);
        if (cells.size() == 1) {
            ++block;
            level = 0;
            // Relies on Refuse not returning, because `block` indexes `configs` straight after
            // this check.
            if (static_cast<std::size_t>(block) >= configs.size()) {
                rules.Refuse(row, 0, cells, "a block past the last die configuration");
            }
            DiceConfig* config = configs[static_cast<std::size_t>(block)];
            if (config == nullptr || config->DiceSidesConfig == nullptr ||
                config->DiceLevelsConfig == nullptr) {
                rules.Refuse(row, 0, cells, "the die configuration of this block has no face or level table");
            }
            // try_emplace copies the table at its first use only; a later block sharing it
            // continues on the same copy, and its values win. Map nodes don't move, so the pointer
            // stays valid as tables are added.
            face = &sides.try_emplace(config->DiceSidesConfig.get(), *config->DiceSidesConfig).first->second;
            stats = &levels.try_emplace(config->DiceLevelsConfig.get(), config->DiceLevelsConfig->Stats)
                         .first->second;
            continue;
        }
        if (cells.size() == 2) {
            // Together with the loop's own increment this passes over two rows. It happens before
            // the block check, so such a pair may also stand ahead of the first block.
            ++r;
            continue;
        }
        // Until a block has begun, `face` and `stats` are null, so no level row may get past this
        // point.
        if (block < 0) {
            rules.Refuse(row, -1, cells, "a level row before the first block");
        }
        rules.NeedCells(row, cells, 15);
        // The three tables can differ in height, so the level must fit each of them before
        // anything is written.
        if (level >= face->TypeUnit.Size().y || level >= face->Count.Size().y ||
            static_cast<std::size_t>(level) >= stats->size()) {
            rules.Refuse(row, -1, cells, "level " + std::to_string(level) + " lies past the die's tables");
        }
        // A table narrower than six faces takes only the cells it has room for.
        for (int side = 0; side < 6 && side < face->TypeUnit.Size().x; ++side) {
            const int column = 1 + side;
            std::string rarity = cells[static_cast<std::size_t>(column)];
            // The text is not trimmed, so "A" sets the rarity but "a " keeps the old one.
            if (rarity.size() == 1) {
                switch (std::tolower(static_cast<unsigned char>(rarity[0]))) {
                    case 'a':
                        face->TypeUnit.Set(side, level, DiceSidesConfig::UnitRare::A);
                        break;
                    case 'b':
                        face->TypeUnit.Set(side, level, DiceSidesConfig::UnitRare::B);
                        break;
                    case 'c':
                        face->TypeUnit.Set(side, level, DiceSidesConfig::UnitRare::C);
                        break;
                    default:
                        break;
                }
            }
        }
        for (int side = 0; side < 6 && side < face->Count.Size().x; ++side) {
            const int column = 7 + side;
            const auto count = SheetCells::Integer(cells[static_cast<std::size_t>(column)]);
            if (count.read == SheetCells::Read::OutOfRange) {
                rules.Refuse(row, column, cells, "the count does not fit a whole number");
            }
            if (count.ok()) {
                rules.AtLeast(row, cells, column, count.value, 0);
                face->Count.Set(side, level, count.value);
            }
        }
        DiceStats& entry = (*stats)[static_cast<std::size_t>(level)];
        const int cooldown = rules.Integer(row, cells, 13);
        rules.Positive(row, cells, 13, cooldown);
        const int cap = rules.Integer(row, cells, 14);
        rules.Positive(row, cells, 14, cap);
        entry.Cooldown = static_cast<float>(cooldown);
        entry.ExpCap = cap;
        // Only stored level rows count, so skipped pairs leave no gap in the levels.
        ++level;
    }
    for (auto& [table, copy] : sides) {
        *table = std::move(copy);
    }
    for (auto& [table, copy] : levels) {
        table->Stats = std::move(copy);
    }
}

}  // namespace GoogleSpreadsheets
