#include "game/Unit/Component/UnitSpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "game/Unit/Unit.h"

namespace {

// A bound proven from float inputs is made a little smaller, so rounding can never prune a unit that the
// plain scan would pick.
float Loosen(float bound) {
    return bound - std::abs(bound) * 1e-5f - 1e-4f;
}

// The same margin the other way: a reach made a little larger.
float Widen(float reach) {
    return reach + std::abs(reach) * 1e-5f + 1e-4f;
}

constexpr int kMaxCells = 1 << 16;

}  // namespace

void UnitSpatialIndex::EnsureFresh(const std::vector<Unit*>& units) {
    const engine::World* world = engine::World::TryCurrent();
    const int frame = world != nullptr ? world->GetClock().frameCount() : -1;
    std::uint64_t navStep = 0;
    if (world != nullptr) {
        if (const auto* nav = world->TryExtension<engine::nav::NavigationSystem>()) {
            navStep = nav->positionsVersion();
        }
    }
    if (_dirty || units.size() != _count || static_cast<const void*>(units.data()) != _listData) {
        _frame = frame;
        _navStep = navStep;
        Rebuild(units);
    } else if (frame != _frame || navStep != _navStep) {
        _frame = frame;
        _navStep = navStep;
        RefreshPositions(units);
    }
}

void UnitSpatialIndex::RefreshPositions(const std::vector<Unit*>& units) {
    ++_rebuilds;
    _gridBuilt = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        _byList[i].position = units[i]->transform().position();
    }
}

void UnitSpatialIndex::Rebuild(const std::vector<Unit*>& units) {
    ++_rebuilds;
    _dirty = false;
    _gridBuilt = false;
    _count = units.size();
    _listData = units.data();
    const std::size_t n = units.size();
    _listed.assign(units.begin(), units.end());
    _byList.resize(n);
    _lowestWorkload = 0;
    _readyCount = 0;
    // The units are read once here, in list order; the searches read only the copies.
    for (std::size_t i = 0; i < n; ++i) {
        Unit& unit = *units[i];
        unit.SetSearchSlot(static_cast<int>(i));
        Entry& entry = _byList[i];
        entry.position = unit.transform().position();
        entry.workload = unit.Workload();
        entry.index = static_cast<int>(i);
        entry.ready = unit.IsReady();
        _lowestWorkload = std::min(_lowestWorkload, entry.workload);
        _readyCount += entry.ready ? 1 : 0;
    }
}

void UnitSpatialIndex::EnsureGrid() {
    if (_gridBuilt) {
        return;
    }
    _gridBuilt = true;
    const std::size_t n = _byList.size();
    _entries.resize(n);
    _entryOf.resize(n);
    if (n == 0) {
        _sizeX = _sizeZ = 0;
        _cellStart.assign(1, 0);
        return;
    }
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxZ = std::numeric_limits<float>::lowest();
    for (const Entry& entry : _byList) {
        minX = std::min(minX, entry.position.x);
        minZ = std::min(minZ, entry.position.z);
        maxX = std::max(maxX, entry.position.x);
        maxZ = std::max(maxZ, entry.position.z);
    }
    _minX = minX;
    _minZ = minZ;
    // Cells grow when the units spread far, so the grid never has many more cells than a bound.
    _cell = CellSize;
    const float width = maxX - minX;
    const float depth = maxZ - minZ;
    while ((std::floor(width / _cell) + 1.0f) * (std::floor(depth / _cell) + 1.0f) >
           static_cast<float>(kMaxCells)) {
        _cell *= 2.0f;
    }
    _sizeX = static_cast<int>(std::floor(width / _cell)) + 1;
    _sizeZ = static_cast<int>(std::floor(depth / _cell)) + 1;
    const std::size_t cells = static_cast<std::size_t>(_sizeX) * static_cast<std::size_t>(_sizeZ);
    _cellStart.assign(cells + 1, 0);
    _cellOf.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int cell = CellZ(_byList[i].position.z) * _sizeX + CellX(_byList[i].position.x);
        _cellOf[i] = cell;
        ++_cellStart[static_cast<std::size_t>(cell) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        _cellStart[c + 1] += _cellStart[c];
    }
    // Counting sort into cell order, list order within each cell.
    _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const int at = _fill[static_cast<std::size_t>(_cellOf[i])]++;
        _entries[static_cast<std::size_t>(at)] = _byList[i];
        _entryOf[i] = at;
    }
}

void UnitSpatialIndex::UpdateUnit(const Unit& unit, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _listed.size() ||
        _listed[static_cast<std::size_t>(slot)] != &unit) {
        return;
    }
    Entry& entry = _byList[static_cast<std::size_t>(slot)];
    _readyCount += (unit.IsReady() ? 1 : 0) - (entry.ready ? 1 : 0);
    entry.ready = unit.IsReady();
    entry.workload = unit.Workload();
    _lowestWorkload = std::min(_lowestWorkload, entry.workload);
    if (_gridBuilt) {
        _entries[static_cast<std::size_t>(_entryOf[static_cast<std::size_t>(slot)])] = entry;
    }
}

int UnitSpatialIndex::CellX(float x) const {
    return std::clamp(static_cast<int>(std::floor((x - _minX) / _cell)), 0, _sizeX - 1);
}

int UnitSpatialIndex::CellZ(float z) const {
    return std::clamp(static_cast<int>(std::floor((z - _minZ) / _cell)), 0, _sizeZ - 1);
}

float UnitSpatialIndex::CellFlatDistance(int cx, int cz, const glm::vec3& point) const {
    const float x0 = _minX + static_cast<float>(cx) * _cell;
    const float z0 = _minZ + static_cast<float>(cz) * _cell;
    const float dx = std::max({x0 - point.x, 0.0f, point.x - (x0 + _cell)});
    const float dz = std::max({z0 - point.z, 0.0f, point.z - (z0 + _cell)});
    return std::sqrt(dx * dx + dz * dz);
}

float UnitSpatialIndex::SpanFlatDistance(int x0, int x1, int z0, int z1, const glm::vec3& point) const {
    const float left = _minX + static_cast<float>(x0) * _cell;
    const float right = _minX + static_cast<float>(x1 + 1) * _cell;
    const float near = _minZ + static_cast<float>(z0) * _cell;
    const float far = _minZ + static_cast<float>(z1 + 1) * _cell;
    const float dx = std::max({left - point.x, 0.0f, point.x - right});
    const float dz = std::max({near - point.z, 0.0f, point.z - far});
    return std::sqrt(dx * dx + dz * dz);
}

void UnitSpatialIndex::ScoreEntries(int begin, int end, const glm::vec3& from, float& best,
                                    int& bestIndex) const {
    for (int e = begin; e < end; ++e) {
        const Entry& entry = _entries[static_cast<std::size_t>(e)];
        if (!entry.ready) {
            continue;
        }
        const float score = Score(entry.workload, Distance(from, entry.position));
        if (score < best || (score == best && bestIndex >= 0 && entry.index < bestIndex)) {
            best = score;
            bestIndex = entry.index;
        }
    }
}

bool UnitSpatialIndex::ScoreSpan(bool row, int line, int first, int last, const glm::vec3& from,
                                 float workloadFloor, float& best, int& bestIndex) const {
    const float reach = row ? SpanFlatDistance(first, last, line, line, from)
                            : SpanFlatDistance(line, line, first, last, from);
    if (Loosen(reach + workloadFloor) > best) {
        return false;
    }
    // Only the cells of the span that the circle of the best score so far touches (widened by the margin):
    // every cell of a row is as far from `from` across the row, so the circle leaves an interval of them.
    const float radius = Widen(best - workloadFloor);
    const float lineStart = (row ? _minZ : _minX) + static_cast<float>(line) * _cell;
    const float lineEnd = (row ? _minZ : _minX) + static_cast<float>(line + 1) * _cell;
    const float at = row ? from.z : from.x;
    const float across = std::max({lineStart - at, 0.0f, at - lineEnd});
    const float half = Widen(std::sqrt(std::max(radius * radius - across * across, 0.0f)));
    const float along = row ? from.x : from.z;
    const float origin = row ? _minX : _minZ;
    const int lo = std::max(first, static_cast<int>(std::floor((along - half - origin) / _cell)));
    const int hi = std::min(last, static_cast<int>(std::floor((along + half - origin) / _cell)));
    if (row) {
        // The cells of a row lie side by side in the entries.
        const std::size_t base = static_cast<std::size_t>(line) * static_cast<std::size_t>(_sizeX);
        if (lo <= hi) {
            ScoreEntries(_cellStart[base + static_cast<std::size_t>(lo)],
                         _cellStart[base + static_cast<std::size_t>(hi) + 1], from, best, bestIndex);
        }
    } else {
        for (int z = lo; z <= hi; ++z) {
            const std::size_t cell = static_cast<std::size_t>(z) * static_cast<std::size_t>(_sizeX) +
                                     static_cast<std::size_t>(line);
            ScoreEntries(_cellStart[cell], _cellStart[cell + 1], from, best, bestIndex);
        }
    }
    return true;
}

Unit* UnitSpatialIndex::BestTarget(const std::vector<Unit*>& units, const glm::vec3& from, float bound) {
    EnsureFresh(units);
    // While a side appears nobody is ready: no need to visit every cell to learn it.
    if (_readyCount == 0) {
        return nullptr;
    }
    // A small side is scored whole, in list order, as the plain scan does: cheaper than building the grid
    // and walking its rings.
    if (_byList.size() <= static_cast<std::size_t>(ScanLimit)) {
        float best = bound;
        int bestIndex = -1;
        for (const Entry& entry : _byList) {
            if (!entry.ready) {
                continue;
            }
            const float score = Score(entry.workload, Distance(from, entry.position));
            if (score < best) {
                best = score;
                bestIndex = entry.index;
            }
        }
        return bestIndex >= 0 ? units[static_cast<std::size_t>(bestIndex)] : nullptr;
    }
    EnsureGrid();
    const float workloadFloor = 0.2f * static_cast<float>(std::min(0, _lowestWorkload));
    float best = bound;
    int bestIndex = -1;
    // Rings of cells outward from the cell nearest `from`, each as its two rows and two columns (clipped to
    // the grid). A side is skipped when its nearest point proves that none of its units can beat the best
    // score so far (or tie it from an earlier place in the list); every ring lies beyond the one inside it,
    // so the search ends at the first ring with no side left.
    const int cx = CellX(from.x);
    const int cz = CellZ(from.z);
    ScoreSpan(true, cz, cx, cx, from, workloadFloor, best, bestIndex);
    for (int ring = 1;; ++ring) {
        const int x0 = std::max(cx - ring, 0);
        const int x1 = std::min(cx + ring, _sizeX - 1);
        const int z0 = std::max(cz - ring + 1, 0);
        const int z1 = std::min(cz + ring - 1, _sizeZ - 1);
        bool open = false;
        if (cz - ring >= 0) {
            open = ScoreSpan(true, cz - ring, x0, x1, from, workloadFloor, best, bestIndex) || open;
        }
        if (cz + ring < _sizeZ) {
            open = ScoreSpan(true, cz + ring, x0, x1, from, workloadFloor, best, bestIndex) || open;
        }
        if (cx - ring >= 0) {
            open = ScoreSpan(false, cx - ring, z0, z1, from, workloadFloor, best, bestIndex) || open;
        }
        if (cx + ring < _sizeX) {
            open = ScoreSpan(false, cx + ring, z0, z1, from, workloadFloor, best, bestIndex) || open;
        }
        if (!open) {
            break;  // no side on the grid, or none that can win
        }
    }
    return bestIndex >= 0 ? units[static_cast<std::size_t>(bestIndex)] : nullptr;
}

void UnitSpatialIndex::CollectWithin(const glm::vec3& source, float radius) {
    EnsureGrid();
    _candidates.clear();
    if (_sizeX == 0 || !(radius >= 0.0f)) {
        return;
    }
    // Every cell that the square around the circle touches (clamped to the grid).
    const float reach = std::min(radius, 1e30f);
    const int minX = CellX(source.x - reach);
    const int maxX = CellX(source.x + reach);
    const int minZ = CellZ(source.z - reach);
    const int maxZ = CellZ(source.z + reach);
    for (int cz = minZ; cz <= maxZ; ++cz) {
        for (int cx = minX; cx <= maxX; ++cx) {
            if (Loosen(CellFlatDistance(cx, cz, source)) > radius) {
                continue;
            }
            const std::size_t cell = static_cast<std::size_t>(cz) * static_cast<std::size_t>(_sizeX) +
                                     static_cast<std::size_t>(cx);
            for (int e = _cellStart[cell]; e < _cellStart[cell + 1]; ++e) {
                const Entry& entry = _entries[static_cast<std::size_t>(e)];
                const float distance = Distance(source, entry.position);
                if (distance <= radius) {
                    _candidates.push_back(Candidate{distance, entry.index});
                }
            }
        }
    }
}

std::vector<Unit*> UnitSpatialIndex::Nearest(const std::vector<Unit*>& units, const glm::vec3& source,
                                             float radius, int limit, float bound) {
    EnsureFresh(units);
    std::vector<Unit*> result;
    if (limit <= 0) {
        return result;
    }
    CollectWithin(source, radius);
    std::erase_if(_candidates, [bound](const Candidate& c) { return !(c.key < bound); });
    std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
    const std::size_t take = std::min(_candidates.size(), static_cast<std::size_t>(limit));
    result.reserve(take);
    for (std::size_t i = 0; i < take; ++i) {
        result.push_back(units[static_cast<std::size_t>(_candidates[i].index)]);
    }
    return result;
}

std::vector<Unit*> UnitSpatialIndex::Within(const std::vector<Unit*>& units, const glm::vec3& source,
                                            float radius) {
    EnsureFresh(units);
    CollectWithin(source, radius);
    std::sort(_candidates.begin(), _candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.index < b.index; });
    std::vector<Unit*> result;
    result.reserve(_candidates.size());
    for (const Candidate& c : _candidates) {
        result.push_back(units[static_cast<std::size_t>(c.index)]);
    }
    return result;
}
