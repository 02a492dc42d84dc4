#pragma once

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct ObjectToken {
    Object* object = nullptr;
};

}  // namespace engine
