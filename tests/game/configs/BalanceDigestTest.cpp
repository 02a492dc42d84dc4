// Every value of the shipped balance, written out in a fixed order and hashed: a change to the loader that
// alters what it loads (a value, a default, the order of a list, which records share one file's asset)
// changes the digest. When the balance files are edited on purpose, the failure prints the new digest.
#include <cstdint>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "BalanceFilesFixture.h"
#include "game/Configs/BalanceLoader.h"

namespace {

using namespace Velto::Runeclash::Data;

// Collects the dump as one text. Numbers and strings end in a semicolon and strings and lists
// carry their length, so that two different balances do not run together into the same text. The
// overload is picked by the static type of the field, so changing a field's type can change the
// dump even when its value stays the same.
class Dump {
public:
    // Numbers in hexadecimal floating point so that no rounding hides a difference.
    Dump& operator<<(float value) {
        // The hexfloat flag stays set on the stream, so it is reset after the value. With
        // libstdc++, 0.5 comes out as 0x1p-1.
        _out << std::hexfloat << value << std::defaultfloat << ';';
        return *this;
    }
    Dump& operator<<(double value) {
        _out << std::hexfloat << value << std::defaultfloat << ';';
        return *this;
    }
    Dump& operator<<(int value) {
        _out << value << ';';
        return *this;
    }
    // Written as 0 or 1, the same text as an int of that value.
    Dump& operator<<(bool value) { return *this << static_cast<int>(value); }
    Dump& operator<<(const std::string& value) {
        // The length prefix keeps neighbouring strings apart whatever they contain: "ab" and ""
        // give 2:ab;0:; while "a" and "b" give 1:a;1:b;.
        _out << value.size() << ':' << value << ';';
        return *this;
    }
    // For the fixed labels in the code. Without this overload a string literal would convert to
    // bool, which C++ prefers over building a std::string, and each label would be written as 1.
    Dump& operator<<(const char* label) {
        _out << label << ' ';
        return *this;
    }
    // The count goes first so that the border between two lists shows: {"a"} then {"b"} starts
    // with 1, {"a","b"} then {} starts with 2.
    Dump& operator<<(const std::vector<std::string>& values) {
        *this << static_cast<int>(values.size());
        for (const auto& value : values) {
            *this << value;
        }
        return *this;
    }
    Dump& operator<<(const glm::vec4& value) { return *this << value.x << value.y << value.z << value.w; }

    // True the first time an object is met; later meetings write only which one it was.
    bool First(const void* object) {
        // The size is taken before the insertion, so objects are numbered 0, 1, 2 in the order
        // they are met; for a known object emplace changes nothing and returns the old entry. The
        // number stands in for the address, which differs from run to run.
        const auto [found, added] = _seen.emplace(object, static_cast<int>(_seen.size()));
        // Written on repeat meetings too. This is what makes sharing part of the digest: two equal
        // but separate objects get two numbers, one shared object gets the same number twice.
        _out << '#' << found->second << ';';
        return added;
    }

    std::string Text() const { return _out.str(); }

private:
    std::ostringstream _out;
    // Keyed by address, so the objects must stay alive until the dump is finished; the balance
    // being dumped keeps hold of them.
    std::map<const void*, int> _seen;
};

void Write(Dump& d, const UnitStats& s) {
    d << s.MoveSpeed << s.AttackSpeed << s.Health << s.Damage << s.EnemyUnitAttackDistance << s.Reward
      << s.Armor << s.CritChance << s.Crit << s.OffsetDistance;
}

void Write(Dump& d, const std::shared_ptr<Velto::AssetUnitStats>& stats) {
    // The contents follow only at the first meeting; a later owner of the same stats adds just the
    // number. The pointer must be set, because a first meeting is followed straight away by a
    // dereference.
    if (d.First(stats.get())) {
        d << "stats" << static_cast<int>(stats->Stats.size());
        for (const auto& s : stats->Stats) {
            Write(d, s);
        }
    }
}

void Write(Dump& d, const VolumeCurve& curve) {
    d << "curve" << static_cast<int>(curve.Keys.size());
    for (const auto& key : curve.Keys) {
        d << key.Time << key.Value;
    }
}

// The four parts held by pointer each pass through First, so dice that share icons, units, levels
// or sides write them once and refer to them afterwards.
void Write(Dump& d, const DiceConfig& c) {
    // Enums are written as their numbers, so renumbering an enum changes the digest even when the
    // files are untouched.
    d << "die" << c.Id << static_cast<int>(c.TypeDice) << static_cast<int>(c.TypeResource()) << c.SideCount;
    if (d.First(c.DiceIconsConfig.get())) {
        const auto& i = *c.DiceIconsConfig;
        d << "icons" << i.IconDiceExp << i.CubeViewPresentIcons << i.ProgressBarIcon
          << i.MiniIconForSwitchButton << i.BackgroundCard << i.BackgroundPresents << i.UnitIcons
          << i.RareOutlines << i.BackgroundBorders << i.CardStarsBack;
    }
    if (d.First(c.DiceUnitsConfig.get())) {
        const auto& u = *c.DiceUnitsConfig;
        d << "units" << u.LevelUnlockEpic << u.LevelUnlockLegendary << static_cast<int>(u.Units.size());
        for (const auto& unit : u.Units) {
            d << unit.NameForGoogleSheets << unit.Id << unit.UnitName << unit.UnitDescription
              << unit.UnitPrefab << unit.MenuIcons << unit.IconOnDice << unit.WeaponButtonIcon
              << unit.NextUnitIcon << unit.UpgradeUnlockIcon << unit.UpgradeLockIcon;
            Write(d, unit.Data);
        }
    }
    if (d.First(c.DiceLevelsConfig.get())) {
        d << "levels" << static_cast<int>(c.DiceLevelsConfig->Stats.size());
        for (const auto& s : c.DiceLevelsConfig->Stats) {
            d << s.Cooldown << s.ExpCap;
        }
    }
    if (d.First(c.DiceSidesConfig.get())) {
        const auto& sides = *c.DiceSidesConfig;
        d << "sides" << sides.TypeUnit.Size().x << sides.TypeUnit.Size().y;
        // Row by row with x running fastest, after the size. A grid of 2 by 2 is written (0,0),
        // (1,0), (0,1), (1,1), and swapping the two axes in the loader would show.
        for (int y = 0; y < sides.TypeUnit.Size().y; ++y) {
            for (int x = 0; x < sides.TypeUnit.Size().x; ++x) {
                d << static_cast<int>(sides.TypeUnit(x, y)) << sides.Count(x, y);
            }
        }
    }
    d << c.Material << c.ColorVFX << c.OpenExplosionVFX << c.StarColor;
}

// Walks the whole balance in one fixed order. Fields are listed by hand, so a new field is covered
// only once it is added here, and adding, moving or relabelling anything changes the digest
// although the loaded values are the same.
std::string DumpBalance(const GameBalance& b) {
    Dump d;
    d << "root" << b.NextEnemyWaveOnTimer << b.UseMonetization << b.OpenUpgradePanel << b.OpenSpellBookPanel
      << b.OpenOtherButtonTargetRound << b.DebugDropDownVisible << b.DebugGameSpeedSlider
      << b.DebugTutorialDisable;
    d << "templates" << static_cast<int>(b.UnitTemplates.size());
    for (const auto& t : b.UnitTemplates) {
        d << t.Name << static_cast<int>(t.Kind) << static_cast<int>(t.SkillsType.size());
        for (int skill : t.SkillsType) {
            d << skill;
        }
        d << t.BulletPrefab << t.Color << t.Scale;
        Write(d, t.Config);
    }
    d << "enemies" << static_cast<int>(b.EnemyPrefabs.size());
    for (const auto& e : b.EnemyPrefabs) {
        d << e.Name << e.Prefab;
    }
    // From here on several parts are single objects behind pointers and are dereferenced without a
    // check, so the function needs a balance whose load has finished.
    d << "exp" << static_cast<int>(b.BattleExpLevels->Stats.size());
    for (const auto& s : b.BattleExpLevels->Stats) {
        d << s.ExpCap;
    }
    d << "tower" << static_cast<int>(b.PlayerTower->Levels.size());
    for (const auto& t : b.PlayerTower->Levels) {
        d << t.Health;
    }
    d << "environment" << b.Environment->Environments << static_cast<int>(b.Environment->EnemyTowers.size());
    for (const auto& t : b.Environment->EnemyTowers) {
        d << t.Health;
    }
    const SoundsConfig& s = *b.Sounds;
    d << "sounds" << s.MixerMain << s.MixerSfx << s.MixerMusic << s.Ambient << s.BattleMusic << s.ButtonClick
      << s.ArrowClick << s.OpenScreen << s.OpenWindow << s.CardClick << s.CardsAppear << s.UpgradeBtn
      << s.RewardCell << s.AnimationEnd << s.ReceiveExp1 << s.BattleWin << s.BattleLose << s.ChestFall
      << s.ChestThrowXP << s.ChestOpen << s.ChestDrop << s.PointEnable << s.Cloud;
    Write(d, s.CurveMultiplierMusic);
    Write(d, s.CurveMultiplierSound);
    const auto& v = *b.Version;
    d << "version" << v.iosBuildTime << v.iosBuildNumber << v.androidBuildTime << v.androidBuildNumber
      << v.DataInUse;
    const auto& m = *b.MonetizationConfig;
    d << "monetization" << m.RewardTimeSpeed << m.RewardTimeSpeedView << m.RewardTimeSpeedDuration
      << m.EndBattleRewardsModifier << m.MaxCountRerollCards << m.MaxCountTakeAllCards
      << m.CooldownRewardGemsButtonActive << m.CooldownRewardSkillButtonActive << m.CooldownInterstitial
      << m.CooldownInterstitialAfterReward;
    d << "costs" << static_cast<int>(b.SkillBuyConfig->Costs().size());
    for (int cost : b.SkillBuyConfig->Costs()) {
        d << cost;
    }
    const auto& r = *b.RoundReward;
    d << "rewards" << r.ExpObjectsCount() << r.HardLevelDropStartLevel()
      << static_cast<int>(r.CurrencyRewards().size());
    for (const auto& row : r.CurrencyRewards()) {
        d << static_cast<int>(row.TypeResource) << row.MinWinReward << row.MinLoseReward << row.RandomAdd.x
          << row.RandomAdd.y << row.RewardKillWave << row.RewardObj << row.CurrencyIcon;
    }
    d << "upgrades" << static_cast<int>(b.BattleUpgrades->PackUpgrades().size());
    // Upgrades are written in full for each pack and do not pass through First, so packs sharing
    // one card object are not told apart from packs with equal copies.
    for (const auto& pack : b.BattleUpgrades->PackUpgrades()) {
        const auto& card = *pack.Upgrade;
        d << static_cast<int>(pack.Type) << static_cast<int>(card.UpgradeType) << card.Tittle() << card.Chance
          << card.Weight << card.Description << card.Icons << card.DiceId;
    }
    d << "dice" << static_cast<int>(b.DiceIds.size());
    for (const auto& die : b.DiceIds) {
        d << static_cast<int>(die.TypeDice) << die.Id << die.AvailableAfterLevel
          << static_cast<int>(die.DiceConfigs.size());
        for (const auto& config : die.DiceConfigs) {
            // A config listed under several dice, or twice under one, is written once; the number
            // at each place still shows which config stands there.
            if (d.First(config.get())) {
                Write(d, *config);
            }
        }
    }
    d << "levels" << static_cast<int>(b.Levels.size());
    for (const auto& level : b.Levels) {
        d << static_cast<int>(level.EnemiesWaves.size());
        // Waves and their entries are both preceded by a count, so moving an entry from one wave
        // to the next changes the text even if the overall sequence of entries stays the same.
        for (const auto& wave : level.EnemiesWaves) {
            d << wave.DelayStart << static_cast<int>(wave.Propirties.size());
            for (const auto& p : wave.Propirties) {
                d << p.UnitPrefab << p.Count;
            }
        }
    }
    d << "speeds" << static_cast<int>(b.MultiplierSpeedOnGame.size());
    for (const auto& speed : b.MultiplierSpeedOnGame) {
        d << speed.Name << speed.MultiplierSpeedOnGame;
    }
    return d.Text();
}

// 64-bit FNV-1a: xor the byte in, then multiply, with unsigned overflow wrapping modulo 2 to the
// 64th. Swapping the two steps would give plain FNV-1 and another digest. An empty text returns
// the starting value, cbf29ce484222325.
std::string Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    // Read as unsigned char so that bytes from 0x80 up are not sign-extended into the high bits of
    // the hash where char is signed.
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    std::ostringstream out;
    // Padding to 16 digits keeps leading zeros; the digest expected below starts with one and
    // would otherwise come out a digit short.
    out << std::hex << std::setw(16) << std::setfill('0') << hash;
    return out.str();
}

using ShippedBalanceDigestTest = BalanceFilesFixture;

TEST_F(ShippedBalanceDigestTest, LoadsEveryValueAsBefore) {
    const auto balance = BalanceLoader(Reader()).Load();
    const std::string text = DumpBalance(*balance);
    // The size is a hint when the digest differs: a changed size points to added, removed or
    // longer values, an equal one to a replacement of the same length.
    EXPECT_EQ(Fnv1a(text), "0358442deb1e706a") << "dump of " << text.size() << " bytes";
}

}  // namespace
