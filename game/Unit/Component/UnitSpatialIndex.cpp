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

int g_lowestWorkload = 0;

// A bound proven from float inputs is made a little smaller, so rounding can never prune a unit that the
// plain scan would pick.
float Loosen(float bound) {
    return bound - std::abs(bound) * 1e-5f - 1e-4f;
}

constexpr int kMaxCells = 1 << 16;

}  // namespace

float UnitSpatialIndex::Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(a, b);
}

float UnitSpatialIndex::Score(int workload, float distance) {
    return 0.2f * static_cast<float>(workload) + distance;
}

void UnitSpatialIndex::NoteWorkload(int value) {
    g_lowestWorkload = std::min(g_lowestWorkload, value);
}

void UnitSpatialIndex::EnsureFresh(const std::vector<Unit*>& units) {
    const engine::World* world = engine::World::TryCurrent();
    const int frame = world != nullptr ? world->GetClock().frameCount() : -1;
    std::uint64_t navStep = 0;
    if (world != nullptr) {
        if (const auto* nav = world->TryExtension<engine::nav::NavigationSystem>()) {
            navStep = nav->positionsVersion();
        }
    }
    if (_dirty || frame != _frame || navStep != _navStep || units.size() != _count ||
        static_cast<const void*>(units.data()) != _listData) {
        _frame = frame;
        _navStep = navStep;
        Rebuild(units);
    }
}

void UnitSpatialIndex::Rebuild(const std::vector<Unit*>& units) {
    ++_rebuilds;
    _dirty = false;
    _count = units.size();
    _listData = units.data();
    const std::size_t n = units.size();
    _positions.resize(n);
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxZ = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < n; ++i) {
        _positions[i] = units[i]->transform().position();
        minX = std::min(minX, _positions[i].x);
        minZ = std::min(minZ, _positions[i].z);
        maxX = std::max(maxX, _positions[i].x);
        maxZ = std::max(maxZ, _positions[i].z);
    }
    if (n == 0) {
        _sizeX = _sizeZ = 0;
        _blocksX = 0;
        _occupiedBlocks.clear();
        _cellStart.assign(1, 0);
        _entries.clear();
        return;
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
        const int cell = CellZ(_positions[i].z) * _sizeX + CellX(_positions[i].x);
        _cellOf[i] = cell;
        ++_cellStart[static_cast<std::size_t>(cell) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) {
        _cellStart[c + 1] += _cellStart[c];
    }
    _blocksX = (_sizeX + BlockCells - 1) / BlockCells;
    const int blocksZ = (_sizeZ + BlockCells - 1) / BlockCells;
    _blockUsed.assign(static_cast<std::size_t>(_blocksX) * static_cast<std::size_t>(blocksZ), 0);
    _occupiedBlocks.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const int block = (_cellOf[i] / _sizeX) / BlockCells * _blocksX + (_cellOf[i] % _sizeX) / BlockCells;
        if (_blockUsed[static_cast<std::size_t>(block)] == 0) {
            _blockUsed[static_cast<std::size_t>(block)] = 1;
            _occupiedBlocks.push_back(block);
        }
    }
    _entries.resize(n);
    _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        // In list order within each cell.
        _entries[static_cast<std::size_t>(_fill[static_cast<std::size_t>(_cellOf[i])]++)] =
            static_cast<int>(i);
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

float UnitSpatialIndex::BlockFlatDistance(int bx, int bz, const glm::vec3& point) const {
    const float span = _cell * static_cast<float>(BlockCells);
    const float x0 = _minX + static_cast<float>(bx) * span;
    const float z0 = _minZ + static_cast<float>(bz) * span;
    const float dx = std::max({x0 - point.x, 0.0f, point.x - (x0 + span)});
    const float dz = std::max({z0 - point.z, 0.0f, point.z - (z0 + span)});
    return std::sqrt(dx * dx + dz * dz);
}

Unit* UnitSpatialIndex::BestTarget(const std::vector<Unit*>& units, const glm::vec3& from, float bound) {
    EnsureFresh(units);
    if (units.empty()) {
        return nullptr;
    }
    const float workloadFloor = 0.2f * static_cast<float>(std::min(0, g_lowestWorkload));
    float best = bound;
    int bestIndex = -1;
    // Occupied blocks of cells, nearest first; a block (or a cell) is skipped once its nearest point proves
    // that none of its units can beat the best score so far (or tie it from an earlier place in the list).
    _blockOrder.clear();
    for (const int block : _occupiedBlocks) {
        const int bx = block % _blocksX;
        const int bz = block / _blocksX;
        _blockOrder.push_back(Candidate{BlockFlatDistance(bx, bz, from), block});
    }
    std::sort(_blockOrder.begin(), _blockOrder.end(), [](const Candidate& a, const Candidate& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
    for (const Candidate& block : _blockOrder) {
        if (Loosen(block.key + workloadFloor) > best) {
            break;
        }
        const int bx = block.index % _blocksX;
        const int bz = block.index / _blocksX;
        const int cx0 = bx * BlockCells;
        const int cz0 = bz * BlockCells;
        for (int cz = cz0; cz < std::min(cz0 + BlockCells, _sizeZ); ++cz) {
            for (int cx = cx0; cx < std::min(cx0 + BlockCells, _sizeX); ++cx) {
                const std::size_t cell = static_cast<std::size_t>(cz) * static_cast<std::size_t>(_sizeX) +
                                         static_cast<std::size_t>(cx);
                if (_cellStart[cell] == _cellStart[cell + 1] ||
                    Loosen(CellFlatDistance(cx, cz, from) + workloadFloor) > best) {
                    continue;
                }
                for (int e = _cellStart[cell]; e < _cellStart[cell + 1]; ++e) {
                    const int index = _entries[static_cast<std::size_t>(e)];
                    const float distance = Distance(from, _positions[static_cast<std::size_t>(index)]);
                    // The unit itself is read only when its distance leaves it a chance.
                    if (Loosen(distance + workloadFloor) > best) {
                        continue;
                    }
                    const Unit* unit = units[static_cast<std::size_t>(index)];
                    if (!unit->IsReady()) {
                        continue;
                    }
                    const float score = Score(unit->Workload(), distance);
                    if (score < best || (score == best && bestIndex >= 0 && index < bestIndex)) {
                        best = score;
                        bestIndex = index;
                    }
                }
            }
        }
    }
    return bestIndex >= 0 ? units[static_cast<std::size_t>(bestIndex)] : nullptr;
}

void UnitSpatialIndex::CollectWithin(const glm::vec3& source, float radius) {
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
                const int index = _entries[static_cast<std::size_t>(e)];
                const float distance = Distance(source, _positions[static_cast<std::size_t>(index)]);
                if (distance <= radius) {
                    _candidates.push_back(Candidate{distance, index});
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
