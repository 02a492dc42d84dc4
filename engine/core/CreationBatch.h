#pragma once

#include <exception>

#include "engine/core/World.h"

namespace engine {

// Holds back Awake and OnEnable of components made in its scope until it ends (see
// World::BeginCreationBatch), so a whole tree exists, and can be injected, before any of it awakes. On an
// exception the held steps are dropped; the components awake later if their objects are activated again.
class CreationBatch {
public:
    explicit CreationBatch(World& world) : _world(world), _exceptions(std::uncaught_exceptions()) {
        _world.BeginCreationBatch();
    }
    ~CreationBatch() noexcept(false) { _world.EndCreationBatch(std::uncaught_exceptions() == _exceptions); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

private:
    World& _world;
    int _exceptions;
};

}  // namespace engine
