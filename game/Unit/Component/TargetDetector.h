#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

class ITargetable;
class MainTower;
class Unit;

// Chooses whom a unit fights, and answers the skills' area and direction queries, among the units of the
// enemy tower (in their list order, the order of their creation).
//  - GetTarget: the ready enemy unit with the lowest score 0.2 * Workload + distance, first in list order
//    on a tie, never one scoring 1000 or more; its Workload goes up by 1. Without one, the enemy tower
//    itself (its Workload unchanged). None without an enemy tower.
//  - FindNearest: up to `limit` enemy units (ready or not) within `radius` (and below 1000), nearest first,
//    list order on a tie; then the tower when includeTower, there is room, and its centre is strictly within
//    the radius. None without an enemy tower.
//  - FindDistance: every enemy unit within `radius`, in list order, then the tower as above.
//  - FindByDirection: the first enemy unit in list order, other than the source, whose direction from the
//    source lies within the 0.95 dot-product cone of `direction`.
// Searches and area queries go through the enemy tower's spatial index, which gives exactly the plain scans'
// results (see UnitSpatialIndex); the plain scans stay available for tests and measurements.
class TargetDetector {
public:
    static constexpr float RatioValueWorkload = 0.2f;
    static constexpr float ScoreBound = 1000.0f;

    explicit TargetDetector(engine::Transform& transform);

    MainTower* EnemyTower() const { return _enemyTower; }
    void SetEnemyTower(MainTower* tower) { _enemyTower = tower; }

    ITargetable* GetTarget();
    // nullopt stands for none (no enemy tower).
    std::optional<std::vector<ITargetable*>> FindNearest(const glm::vec3& source, float radius, int limit,
                                                         bool includeTower) const;
    std::optional<std::vector<ITargetable*>> FindDistance(const glm::vec3& source, float radius,
                                                          bool includeTower) const;
    ITargetable* FindByDirection(ITargetable* source, const glm::vec3& direction) const;

    // The unit GetTarget would choose, without touching any Workload; none when the tower would be the
    // result.
    Unit* ChooseUnit() const;
    Unit* ChooseUnitByScan() const;
    std::vector<Unit*> NearestUnitsByScan(const glm::vec3& source, float radius, int limit) const;
    std::vector<Unit*> UnitsWithinByScan(const glm::vec3& source, float radius) const;

    // Off: every search runs the plain scan (for measurements). Process-wide.
    static void SetUseSpatialIndex(bool value);
    static bool UseSpatialIndex();
    // On: every search runs both ways and throws std::logic_error when they differ (for tests). Process-wide.
    static void SetVerifyAgainstScan(bool value);
    static bool VerifyAgainstScan();

private:
    std::vector<Unit*> NearestUnits(const glm::vec3& source, float radius, int limit) const;
    std::vector<Unit*> UnitsWithin(const glm::vec3& source, float radius) const;
    void AppendTower(std::vector<ITargetable*>& result, const glm::vec3& source, float radius) const;

    engine::Transform& _transform;
    MainTower* _enemyTower = nullptr;
};
