/*
 * Makes the random choices behind upgrade cards: which kind of card comes next, and which faces a
 * side card raises by how much. The kind is a weighted draw over running sums, fed by a generator
 * stored with the world, or by fixed draws queued in front of it. The faces come from the world's
 * own generator, which spends a point budget against unit costs and then derives the card's text
 * and icons from the number of faces picked.
 */
#include "game/ImplRuneclash/DiceUpgradePicker.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/Configs/Cube/DiceConfig.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"

namespace Velto::Runeclash {

namespace {

constexpr int kMaxPickedSides = 3;
// Starting value for the search for the cheapest face; a die without faces keeps it.
constexpr int kNoCost = 10000;

// The lottery's generator of one world. Kept apart from the world's generator so that the draws of the
// lottery and those of the rest of the game do not shift each other.
class LotteryRandom {
public:
    // Mixing a constant into the world's seed gives a different but repeatable sequence, so equal
    // seeds still give equal offers.
    explicit LotteryRandom(engine::World& world) : _random(world.GetRandom().Seed() ^ kStream) {}

    double Next() {
        if (!_next.empty()) {
            const double fixed = _next.front();
            _next.pop_front();
            return fixed;
        }
        // 53 random bits: uniform in [0, 1).
        return static_cast<double>(_random.NextU64() >> 11) * (1.0 / 9007199254740992.0);
    }

    void SetNext(std::vector<double> draws) { _next.assign(draws.begin(), draws.end()); }

private:
    static constexpr std::uint64_t kStream = 0x9E3779B97F4A7C15ull;

    engine::Random _random;
    std::deque<double> _next;
};

// The face must be a valid index into unitIds; it is not checked here.
int CostOf(const Data::DiceConfig& dice, const std::vector<int>& unitIds, int face) {
    return dice.GetPointsByUnitID(unitIds[static_cast<std::size_t>(face)]);
}

}  // namespace

int DiceUpgradePicker::GetRandomUpgradeIndex(std::vector<LotteryItem>& lottery, float addChance) {
    if (lottery.empty()) {
        throw std::invalid_argument("GetRandomUpgradeIndex: the lottery has no entries");
    }
    float total = 0.0f;
    for (LotteryItem& item : lottery) {
        total += std::clamp(item.Chance + addChance, 1.0f, 100.0f);
        item.Weight = static_cast<double>(total);
    }
    const double r = engine::World::Current().Extension<LotteryRandom>().Next();
    const double target = r * static_cast<double>(total);
    for (std::size_t i = 0; i < lottery.size(); ++i) {
        if (lottery[i].Weight >= target) {
            return static_cast<int>(i);
        }
    }
    // Draws below 1 cannot get here, as the last weight equals the total; a fixed draw above 1
    // can.
    return 0;
}

void DiceUpgradePicker::FillSides(DiceUpgradeSide& upgrade, const Data::DiceConfig& dice, int lvl,
                                  int availablePoints) {
    upgrade.Picked.clear();
    upgrade.Icons.clear();
    const std::vector<int> unitIds = dice.GetSideIdsByLvl(lvl);
    const int faceCount = static_cast<int>(unitIds.size());
    int cheapest = kNoCost;
    for (int face = 0; face < faceCount; ++face) {
        cheapest = std::min(cheapest, CostOf(dice, unitIds, face));
    }
    const bool uniform =
        std::all_of(unitIds.begin(), unitIds.end(), [&unitIds](int id) { return id == unitIds.front(); });

    engine::Random& random = engine::World::Current().GetRandom();
    int points = availablePoints;
    int added = 0;
    if (faceCount > 0 && points >= cheapest) {
        do {
            const int picked = static_cast<int>(upgrade.Picked.size());
            // Three faces and three units mean one unit each. The test runs at the top of the next
            // pass, so points for a fourth unit must remain: at cost 2, a budget of 8 switches to
            // every face, while 6 or 7 ends with three.
            if (picked == kMaxPickedSides && added == kMaxPickedSides && uniform) {
                upgrade.Picked.clear();
                for (int face = 0; face < std::min(dice.SideCount, faceCount); ++face) {
                    upgrade.Picked.emplace_back(face, 1);
                }
                break;
            }
            int face = 0;
            // A face may be drawn again before three are picked, so a card can end with one or two
            // faces.
            if (picked < kMaxPickedSides) {
                face = random.Range(0, faceCount);
            } else {
                // Only the three picked faces may gain more: once none of them is affordable, a cheaper
                // unpicked face would keep the loop going for ever.
                const bool affordable = std::any_of(
                    upgrade.Picked.begin(), upgrade.Picked.end(),
                    [&](const auto& entry) { return CostOf(dice, unitIds, entry.first) <= points; });
                if (!affordable) {
                    break;
                }
                face = upgrade.Picked[static_cast<std::size_t>(random.Range(0, kMaxPickedSides))].first;
            }
            const int cost = CostOf(dice, unitIds, face);
            const int most = points / cost;
            // Jumps to the loop condition with the points unchanged and draws another face; an
            // affordable one is still among the candidates.
            if (most == 0) {
                continue;
            }
            // The upper bound is exclusive, hence the + 1: 10 points at cost 3 allow 1 to 3 units,
            // and 2 units leave 4 points.
            const int units = random.Range(1, most + 1);
            points -= cost * units;
            added += units;
            auto entry = std::find_if(upgrade.Picked.begin(), upgrade.Picked.end(),
                                      [face](const auto& pair) { return pair.first == face; });
            if (entry == upgrade.Picked.end()) {
                upgrade.Picked.emplace_back(face, units);
            } else {
                entry->second += units;
            }
        } while (points >= cheapest);
    }

    const int sides = static_cast<int>(upgrade.Picked.size());
    upgrade.Description = GetDescription(sides);
    const auto iconIndex = static_cast<std::size_t>(GetBorderIcon(sides));
    for (const auto& [face, units] : upgrade.Picked) {
        const Data::DiceUnit* unit = dice.GetUnitById(unitIds[static_cast<std::size_t>(face)]);
        // An empty string stands in for a missing icon, so Icons keeps one entry per picked face
        // in the same order.
        upgrade.Icons.push_back(unit != nullptr && iconIndex < unit->MenuIcons.size()
                                    ? unit->MenuIcons[iconIndex]
                                    : std::string());
    }
}

std::string DiceUpgradePicker::GetDescription(int countSides) {
    switch (countSides) {
        case 1:
            return "SINGLE SIDE";
        case 2:
            return "TWO SIDES";
        case 3:
            return "THREE SIDES";
        default:
            return "ALL SIDES";
    }
}

int DiceUpgradePicker::GetBorderIcon(int countSides) {
    if (countSides == 1) {
        return 0;
    }
    return countSides == 2 || countSides == 3 ? 1 : 2;
}

void DiceUpgradePicker::SetNextDraws(std::vector<double> draws) {
    engine::World::Current().Extension<LotteryRandom>().SetNext(std::move(draws));
}

}  // namespace Velto::Runeclash
