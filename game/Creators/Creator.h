#pragma once

#include "engine/core/TemplateRef.h"

namespace engine {
class Transform;
}

// Makes scene objects of one kind from their templates.
template <class T>
class Creator {
public:
    virtual ~Creator() = default;

    virtual T& Create(const engine::TemplateRef<T>& prefab, engine::Transform* parent) = 0;
};
