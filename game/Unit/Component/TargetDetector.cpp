/*
 * Picks whom a unit fights among the enemy tower's units, with the tower as fallback, and answers
 * radius and direction queries. The target, nearest and radius searches exist twice: as a plain
 * scan that spells out the rules, and through the tower's spatial index, which must give the same
 * units in the same order. Two process-wide switches select the route and the cross-check. The
 * public queries test for an enemy tower first, because the private helpers behind them rely on
 * it.
 */
#include "game/Unit/Component/TargetDetector.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Component/UnitSpatialIndex.h"
#include "game/Unit/Unit.h"

namespace {

// Shared by every detector in the process. g_verify has an effect only while g_useIndex is on,
// since the scan route returns before the check.
bool g_useIndex = true;
bool g_verify = false;

// A vector of almost no length becomes zero instead of being divided by a tiny number. Its dot
// product with any direction is 0, so it can't pass the cone test in FindByDirection.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

template <class A, class B>
void Check(const A& indexed, const B& scanned, const char* what) {
    // For lists this compares pointers element by element, so the same units in another order also
    // count as a difference.
    if (indexed != scanned) {
        throw std::logic_error(std::string("The spatial index differs from the plain scan in ") + what);
    }
}

}  // namespace

TargetDetector::TargetDetector(engine::Transform& transform) : _transform(transform) {}

void TargetDetector::SetUseSpatialIndex(bool value) {
    g_useIndex = value;
}

bool TargetDetector::UseSpatialIndex() {
    return g_useIndex;
}

void TargetDetector::SetVerifyAgainstScan(bool value) {
    g_verify = value;
}

bool TargetDetector::VerifyAgainstScan() {
    return g_verify;
}

// --- Plain scans: the rules as stated ---

Unit* TargetDetector::ChooseUnitByScan() const {
    if (_enemyTower == nullptr) {
        return nullptr;
    }
    const glm::vec3 position = _transform.position();
    // Starting at the bound and accepting only lower scores shuts out units at 1000 or more and
    // keeps the earlier unit on a tie.
    float best = ScoreBound;
    Unit* chosen = nullptr;
    for (Unit* unit : _enemyTower->Units()) {
        if (!unit->IsReady()) {
            continue;
        }
        // Workload can outweigh distance: a unit at 10 with Workload 3 scores 10.6 and loses to an
        // idle one at 10.5.
        const float score = UnitSpatialIndex::Score(
            unit->Workload(), UnitSpatialIndex::Distance(position, unit->transform().position()));
        if (score < best) {
            chosen = unit;
            best = score;
        }
    }
    return chosen;
}

std::vector<Unit*> TargetDetector::NearestUnitsByScan(const glm::vec3& source, float radius,
                                                      int limit) const {
    std::vector<Unit*> result;
    if (_enemyTower == nullptr) {
        return result;
    }
    const std::vector<Unit*>& units = _enemyTower->Units();
    std::vector<bool> taken(units.size(), false);
    // Each round walks the whole list and takes the nearest unit not yet taken, so the result
    // comes out sorted by distance. A limit of 0 or less gives an empty list.
    for (int round = 0; round < limit; ++round) {
        int nearest = -1;
        float nearestDistance = 0.0f;
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (taken[i]) {
                continue;
            }
            const float distance = UnitSpatialIndex::Distance(source, units[i]->transform().position());
            // The radius is inclusive but the bound is not: even with a radius of 2000, a unit
            // 1000 away is left out. The strict comparison with nearestDistance keeps list order
            // among equals.
            if (distance <= radius && distance < ScoreBound && (nearest < 0 || distance < nearestDistance)) {
                nearest = static_cast<int>(i);
                nearestDistance = distance;
            }
        }
        if (nearest < 0) {
            break;
        }
        taken[static_cast<std::size_t>(nearest)] = true;
        result.push_back(units[static_cast<std::size_t>(nearest)]);
    }
    return result;
}

std::vector<Unit*> TargetDetector::UnitsWithinByScan(const glm::vec3& source, float radius) const {
    std::vector<Unit*> result;
    if (_enemyTower == nullptr) {
        return result;
    }
    for (Unit* unit : _enemyTower->Units()) {
        // No ScoreBound here, unlike in the nearest search: a unit 1500 away is found with a
        // radius of 2000.
        if (UnitSpatialIndex::Distance(source, unit->transform().position()) <= radius) {
            result.push_back(unit);
        }
    }
    return result;
}

// --- Through the index ---

Unit* TargetDetector::ChooseUnit() const {
    if (_enemyTower == nullptr) {
        return nullptr;
    }
    if (!g_useIndex) {
        return ChooseUnitByScan();
    }
    // Gets the same list, position and bound as the scan, because the check below expects the very
    // same unit.
    Unit* chosen =
        _enemyTower->SpatialIndex().BestTarget(_enemyTower->Units(), _transform.position(), ScoreBound);
    if (g_verify) {
        Check(chosen, ChooseUnitByScan(), "the target search");
    }
    return chosen;
}

// Needs an enemy tower: the index route dereferences it without a test, and FindNearest has made
// sure of it.
std::vector<Unit*> TargetDetector::NearestUnits(const glm::vec3& source, float radius, int limit) const {
    if (!g_useIndex) {
        return NearestUnitsByScan(source, radius, limit);
    }
    std::vector<Unit*> found =
        _enemyTower->SpatialIndex().Nearest(_enemyTower->Units(), source, radius, limit, ScoreBound);
    if (g_verify) {
        Check(found, NearestUnitsByScan(source, radius, limit), "the nearest-units query");
    }
    return found;
}

// Needs an enemy tower as NearestUnits does; FindDistance checks for it.
std::vector<Unit*> TargetDetector::UnitsWithin(const glm::vec3& source, float radius) const {
    if (!g_useIndex) {
        return UnitsWithinByScan(source, radius);
    }
    std::vector<Unit*> found = _enemyTower->SpatialIndex().Within(_enemyTower->Units(), source, radius);
    if (g_verify) {
        Check(found, UnitsWithinByScan(source, radius), "the area query");
    }
    return found;
}

ITargetable* TargetDetector::GetTarget() {
    if (_enemyTower == nullptr) {
        return nullptr;
    }
    Unit* chosen = ChooseUnit();
    if (chosen == nullptr) {
        return _enemyTower;
    }
    // Makes the unit less attractive to the next search. With idle units at 5.0 and 5.1, the first
    // caller takes the nearer, which then scores 5.2, so a second caller at the same distances
    // takes the other. Nothing in this class lowers the value again.
    chosen->SetWorkload(chosen->Workload() + 1);
    return chosen;
}

void TargetDetector::AppendTower(std::vector<ITargetable*>& result, const glm::vec3& source,
                                 float radius) const {
    // Strict, unlike the test for units: with a radius of 6, a unit exactly 6 away is in and the
    // tower is not.
    if (UnitSpatialIndex::Distance(_enemyTower->transform().position(), source) < radius) {
        result.push_back(_enemyTower);
    }
}

std::optional<std::vector<ITargetable*>> TargetDetector::FindNearest(const glm::vec3& source, float radius,
                                                                     int limit, bool includeTower) const {
    // Callers can tell the cases apart: nullopt means no enemy tower, an empty list means nobody
    // in range.
    if (_enemyTower == nullptr) {
        return std::nullopt;
    }
    std::vector<ITargetable*> result;
    for (Unit* unit : NearestUnits(source, radius, limit)) {
        result.push_back(unit);
    }
    // The tower only fills a free place: with a limit of 3 it can join two units but not three.
    if (includeTower && static_cast<int>(result.size()) < limit) {
        AppendTower(result, source, radius);
    }
    return result;
}

std::optional<std::vector<ITargetable*>> TargetDetector::FindDistance(const glm::vec3& source, float radius,
                                                                      bool includeTower) const {
    if (_enemyTower == nullptr) {
        return std::nullopt;
    }
    std::vector<ITargetable*> result;
    for (Unit* unit : UnitsWithin(source, radius)) {
        result.push_back(unit);
    }
    if (includeTower) {
        AppendTower(result, source, radius);
    }
    return result;
}

// Returns the first match in list order, not the nearest or best aligned. A source that is not a
// Unit, or has no damagable, gives null.
ITargetable* TargetDetector::FindByDirection(ITargetable* source, const glm::vec3& direction) const {
    auto* sourceUnit = dynamic_cast<Unit*>(source);
    if (_enemyTower == nullptr || sourceUnit == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<IDamagable> sourceDamagable = sourceUnit->Damagable();
    if (sourceDamagable == nullptr) {
        return nullptr;
    }
    const glm::vec3 origin = sourceDamagable->GetPosition(glm::vec3(0.0f));
    const glm::vec3 d = NormalizedOrZero(direction);
    for (Unit* unit : _enemyTower->Units()) {
        if (unit == sourceUnit) {
            continue;
        }
        const std::shared_ptr<IDamagable> damagable = unit->Damagable();
        if (damagable == nullptr) {
            continue;
        }
        const glm::vec3 v = NormalizedOrZero(damagable->GetPosition(glm::vec3(0.0f)) - origin);
        // A dot product above 0.95 means less than about 18 degrees off the wanted direction.
        if (glm::dot(v, d) > 0.95f) {
            return unit;
        }
    }
    return nullptr;
}
