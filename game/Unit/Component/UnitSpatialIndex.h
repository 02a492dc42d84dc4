#pragma once

#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

class Unit;

// A uniform grid over the positions of one tower's units, rebuilt lazily when the list or the positions may
// have changed (a new frame, a navigation step, a change of the list). It keeps what the searches read
// (position, readiness, Workload) packed in its own arrays, in list order and, once a long list's search
// or an area query needs it, in cell order, so a search never touches the units it rejects; a listed unit
// reports a change of its readiness or Workload through UpdateUnit, which updates both copies.
// Queries give exactly the plain scans' results: candidates are scored with the same float expressions as
// the scans, ties go to the lower list index, and cells are skipped only when a bound, taken with a safety
// margin, proves that none of their units can win. Units move only by navigation and by being placed at
// their spawn, so these triggers cover every change of position.
class UnitSpatialIndex {
public:
    static constexpr float CellSize = 4.0f;
    // Target searches over at most this many listed units score them all in list order; the grid is
    // built only for larger lists and for the area queries.
    static constexpr int ScanLimit = 96;

    // The distance every target search and area query uses (all three axes). Inline: every unit's reach
    // check calls it each frame.
    static float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b); }
    // The score of a candidate in the target search.
    static float Score(int workload, float distance) {
        return 0.2f * static_cast<float>(workload) + distance;
    }

    // The list changed (the index is rebuilt at the next query). Every change of the list must call it: the
    // index only re-reads the positions of an unchanged list.
    void MarkDirty() { _dirty = true; }

    // The ready unit with the lowest score below `bound`, first in list order on a tie; none when no score is
    // below the bound. Searches rings of cells outward from `from` and stops once no farther cell can win.
    Unit* BestTarget(const std::vector<Unit*>& units, const glm::vec3& from, float bound);
    // Up to `limit` units within `radius` and below `bound`, nearest first, list order on a tie.
    std::vector<Unit*> Nearest(const std::vector<Unit*>& units, const glm::vec3& source, float radius,
                               int limit, float bound);
    // Every unit within `radius`, in list order.
    std::vector<Unit*> Within(const std::vector<Unit*>& units, const glm::vec3& source, float radius);

    // `unit` changed its readiness or Workload; `slot` is the place the last rebuild gave it (see
    // Unit::SetSearchSlot). Nothing happens unless the unit is still at that place of the copy the index
    // holds (a unit that left the list, or a list changed since, is read afresh at the next rebuild).
    void UpdateUnit(const Unit& unit, int slot);

    // Rebuilds and position refreshes.
    int rebuildCount() const { return _rebuilds; }

private:
    struct Candidate {
        float key;
        int index;
    };
    // One unit as the searches read it.
    struct Entry {
        glm::vec3 position;
        int workload;
        int index;  // in the list
        bool ready;
    };

    void EnsureFresh(const std::vector<Unit*>& units);
    // Reads the units into the list-order copies; the grid waits for EnsureGrid.
    void Rebuild(const std::vector<Unit*>& units);
    // The same list as at the last rebuild: only the positions are read again, as readiness and Workload
    // reach the copies through UpdateUnit.
    void RefreshPositions(const std::vector<Unit*>& units);
    // Sorts the copies into the grid's cells, once per rebuild.
    void EnsureGrid();
    int CellX(float x) const;
    int CellZ(float z) const;
    // Fills _candidates with the units within radius (key: their distance), in no particular order.
    void CollectWithin(const glm::vec3& source, float radius);
    float CellFlatDistance(int cx, int cz, const glm::vec3& point) const;
    // The flat distance from `point` to the block of cells [x0, x1] x [z0, z1].
    float SpanFlatDistance(int x0, int x1, int z0, int z1, const glm::vec3& point) const;
    // Scores the ready units of the cells [first, last] of one row (or column) against the best so far;
    // false when the span's nearest point proves that none of them can win.
    bool ScoreSpan(bool row, int line, int first, int last, const glm::vec3& from, float workloadFloor,
                   float& best, int& bestIndex) const;
    void ScoreEntries(int begin, int end, const glm::vec3& from, float& best, int& bestIndex) const;

    bool _dirty = true;
    bool _gridBuilt = false;
    int _frame = -1;
    std::uint64_t _navStep = 0;
    std::size_t _count = 0;
    const void* _listData = nullptr;
    int _rebuilds = 0;

    float _cell = CellSize;
    float _minX = 0.0f;
    float _minZ = 0.0f;
    int _sizeX = 0;
    int _sizeZ = 0;
    int _readyCount = 0;
    int _lowestWorkload = 0;           // no entry has a lower Workload
    std::vector<int> _cellStart;       // _sizeX * _sizeZ + 1 offsets into _entries
    std::vector<Entry> _entries;       // grouped by cell, list order within a cell
    std::vector<int> _entryOf;         // by list index
    std::vector<const Unit*> _listed;  // the list at the last rebuild (compared, never followed)
    std::vector<Entry> _byList;        // by list index, kept as fresh as the grid's copies
    std::vector<int> _cellOf;
    std::vector<int> _fill;
    std::vector<Candidate> _candidates;
};
