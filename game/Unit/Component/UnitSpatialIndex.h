#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

class Unit;

// A uniform grid (grouped into blocks of cells) over the positions of one tower's units, rebuilt lazily when
// the list or the positions may have changed (a new frame, a navigation step, a change of the list). Queries
// give exactly the plain scans' results: candidates are scored with the same float expressions as the scans,
// ties go to the lower list index, and cells are skipped only when a bound, taken with a safety margin,
// proves that none of their units can win. Units move only by navigation and by being placed at their spawn,
// so these triggers cover every change of position.
class UnitSpatialIndex {
public:
    static constexpr float CellSize = 4.0f;
    static constexpr int BlockCells = 8;  // blocks of 8 x 8 cells let far searches skip empty ground

    // The distance every target search and area query uses (all three axes).
    static float Distance(const glm::vec3& a, const glm::vec3& b);
    // The score of a candidate in the target search.
    static float Score(int workload, float distance);

    // The list changed (the index is rebuilt at the next query).
    void MarkDirty() { _dirty = true; }

    // The ready unit with the lowest score below `bound`, first in list order on a tie; none when no score is
    // below the bound.
    Unit* BestTarget(const std::vector<Unit*>& units, const glm::vec3& from, float bound);
    // Up to `limit` units within `radius` and below `bound`, nearest first, list order on a tie.
    std::vector<Unit*> Nearest(const std::vector<Unit*>& units, const glm::vec3& source, float radius,
                               int limit, float bound);
    // Every unit within `radius`, in list order.
    std::vector<Unit*> Within(const std::vector<Unit*>& units, const glm::vec3& source, float radius);

    // The lowest Workload any unit has been given (a floor for the score bound); process-wide.
    static void NoteWorkload(int value);

    int rebuildCount() const { return _rebuilds; }

private:
    struct Candidate {
        float key;
        int index;
    };

    void EnsureFresh(const std::vector<Unit*>& units);
    void Rebuild(const std::vector<Unit*>& units);
    int CellX(float x) const;
    int CellZ(float z) const;
    // Fills _candidates with the units within radius (key: their distance), in no particular order.
    void CollectWithin(const glm::vec3& source, float radius);
    float CellFlatDistance(int cx, int cz, const glm::vec3& point) const;
    float BlockFlatDistance(int bx, int bz, const glm::vec3& point) const;

    bool _dirty = true;
    int _frame = -1;
    std::uint64_t _navStep = 0;
    std::size_t _count = 0;
    const void* _listData = nullptr;
    int _rebuilds = 0;

    std::vector<glm::vec3> _positions;  // by list index, at the last rebuild
    float _cell = CellSize;
    float _minX = 0.0f;
    float _minZ = 0.0f;
    int _sizeX = 0;
    int _sizeZ = 0;
    std::vector<int> _cellStart;  // _sizeX * _sizeZ + 1 offsets into _entries
    std::vector<int> _entries;    // list indices, grouped by cell, list order within a cell
    std::vector<int> _cellOf;
    std::vector<int> _fill;
    std::vector<Candidate> _candidates;
    int _blocksX = 0;
    std::vector<char> _blockUsed;
    std::vector<int> _occupiedBlocks;
    std::vector<Candidate> _blockOrder;
};
