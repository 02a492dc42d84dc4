/*
 * Gives the sheet tests a balance loaded from the project's assets, a parser that writes into it
 * and a way to tell whether anything changed. A test takes a Snapshot before parsing, runs the
 * parser and compares it with a second Snapshot. The balance is shared by pointer between fixture
 * and parser, so parsed values show up in the fixture at once.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/Configs/BalanceLoader.h"
#include "game/Configs/GameBalance.h"
#include "game/SheetParser/RuneclashParser.h"
#include "game/SheetParser/SkillBuyCostParser.h"

namespace sheets_test {

using Rows = GoogleSpreadsheets::IGoogleSheetParser::Rows;

// Everything a sheet can write, as text: two equal snapshots mean the balance is unchanged.
inline std::string Snapshot(const Velto::Runeclash::Data::GameBalance& balance) {
    // The balance's parts must be set, as they are dereferenced directly. A bar closes each table,
    // so a value that moves from one table to the next changes the text.
    std::ostringstream out;
    for (const auto& level : balance.PlayerTower->Levels) {
        out << level.Health << ' ';
    }
    out << "|";
    for (const auto& level : balance.Environment->EnemyTowers) {
        out << level.Health << ' ';
    }
    out << "|";
    for (const auto& stats : balance.BattleExpLevels->Stats) {
        out << stats.ExpCap << ' ';
    }
    out << "|";
    for (const auto& level : balance.Levels) {
        // A semicolon ends each wave and a slash each level. Three cavemen followed by two stone
        // throwers read "EnemyCavemanx3,;EnemyStoneThrowerx2,;/", so moving an entry to another
        // wave is noticed too.
        for (const auto& wave : level.EnemiesWaves) {
            for (const auto& entry : wave.Propirties) {
                out << entry.UnitPrefab << 'x' << entry.Count << ',';
            }
            out << ';';
        }
        out << '/';
    }
    out << "|";
    for (const auto& dice : balance.DiceIds) {
        for (const auto& config : dice.DiceConfigs) {
            for (const auto& unit : config->DiceUnitsConfig->Units) {
                // These are the six values of a unit row, in the order of its columns 1 to 6. A
                // new column needs its field added here, or a refused sheet could change it
                // unseen.
                for (const auto& s : unit.Data->Stats) {
                    out << s.MoveSpeed << ',' << s.AttackSpeed << ',' << s.Health << ',' << s.Damage << ','
                        << s.EnemyUnitAttackDistance << ',' << s.Reward << ';';
                }
            }
            for (const auto rare : config->DiceSidesConfig->TypeUnit.Array()) {
                out << static_cast<int>(rare);
            }
            for (const auto count : config->DiceSidesConfig->Count.Array()) {
                out << count << ',';
            }
            for (const auto& s : config->DiceLevelsConfig->Stats) {
                out << s.Cooldown << ',' << s.ExpCap << ';';
            }
        }
    }
    out << "|";
    for (const auto& reward : balance.RoundReward->CurrencyRewards()) {
        out << static_cast<int>(reward.TypeResource) << ':' << reward.MinWinReward << ','
            << reward.MinLoseReward << ',' << reward.RandomAdd.x << ',' << reward.RandomAdd.y << ','
            << reward.RewardKillWave << ';';
    }
    out << "|";
    for (const int cost : balance.SkillBuyConfig->Costs()) {
        out << cost << ',';
    }
    return out.str();
}

// The shipped balance and the project's parser over it.
class SheetBalanceFixture : public ::testing::Test {
protected:
    SheetBalanceFixture()
        : balance(Velto::Runeclash::Data::BalanceLoader::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets")),
          parser(balance, std::make_shared<GoogleSpreadsheets::SkillBuyCostParser>(balance)) {}

    // Returns a reference into the balance, so a test can read or resize the real entry. The at
    // calls throw if the assets hold no dice, configuration or unit.
    Velto::Runeclash::Data::DiceUnit& FirstUnit() {
        return balance->DiceIds.at(0).DiceConfigs.at(0)->DiceUnitsConfig->Units.at(0);
    }
    Velto::Runeclash::Data::DiceConfig& FirstConfig() { return *balance->DiceIds.at(0).DiceConfigs.at(0); }

    // Declared before parser, which is built from it.
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance;
    GoogleSpreadsheets::RuneclashParser parser;
};

}  // namespace sheets_test
