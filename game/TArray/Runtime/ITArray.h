#pragma once

#include <memory>

#include <glm/vec2.hpp>

namespace Extensions {

// What every two-dimensional table offers without knowing its element type.
// The typed conversion (`TArray<T>::Cast<T1>`) is a template and so lives on the table itself.
class ITArray {
public:
    virtual ~ITArray() = default;

    virtual glm::ivec2 Size() const = 0;
    virtual int Length() const = 0;
    // A new table of the same size with its own copy of the elements.
    virtual std::unique_ptr<ITArray> GetArray() const = 0;
};

}  // namespace Extensions
