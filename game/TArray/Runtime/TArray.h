#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "game/TArray/Runtime/ITArray.h"

namespace Extensions {

// A two-dimensional table stored flat: element (x, y) sits at index x + y * width.
// size.x is the width (columns), size.y the height (rows). Indices are checked only against the
// flat length, so an x past the width but inside the array reaches into the next row.
template <typename T>
class TArray : public ITArray {
public:
    using Matrix2D = std::vector<std::vector<T>>;  // [x][y]: the first length is the width
    using Reference = typename std::vector<T>::reference;
    using ConstReference = typename std::vector<T>::const_reference;

    TArray() = default;
    TArray(int x, int y) : _size(x, y), _data(CellCount(x, y)) {}
    explicit TArray(glm::ivec2 size) : TArray(size.x, size.y) {}
    // Takes the flat array as it is, with no length check.
    TArray(std::vector<T> data, glm::ivec2 size) : _size(size), _data(std::move(data)) {}
    // From a two-dimensional array [x][y]; Matrix() gives back an equal array.
    TArray(const Matrix2D& matrix) {  // NOLINT(google-explicit-constructor): the table converts from a matrix
        const int width = static_cast<int>(matrix.size());
        const int height = width > 0 ? static_cast<int>(matrix.front().size()) : 0;
        _size = {width, height};
        _data.resize(CellCount(width, height));
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                _data[Index(x, y)] = matrix.at(x).at(y);
            }
        }
    }

    glm::ivec2 Size() const override { return _size; }
    int Length() const override { return static_cast<int>(_data.size()); }
    std::vector<T>& Array() { return _data; }
    const std::vector<T>& Array() const { return _data; }

    // A new two-dimensional array [x][y] of width x height.
    Matrix2D Matrix() const {
        Matrix2D matrix(std::max(_size.x, 0), std::vector<T>(std::max(_size.y, 0)));
        for (int i = 0; i < Length(); ++i) {
            if (_size.x <= 0) {
                break;
            }
            const int x = i % _size.x;
            const int y = i / _size.x;
            if (y < _size.y) {
                matrix[x][y] = _data[i];
            }
        }
        return matrix;
    }

    Reference operator()(int x, int y) { return _data[Checked(x, y)]; }
    ConstReference operator()(int x, int y) const { return _data[Checked(x, y)]; }
    Reference operator[](glm::ivec2 at) { return (*this)(at.x, at.y); }
    ConstReference operator[](glm::ivec2 at) const { return (*this)(at.x, at.y); }
    ConstReference Get(int x, int y) const { return (*this)(x, y); }

    TArray& Set(int x, int y, const T& value) {
        _data[Checked(x, y)] = value;
        return *this;
    }
    // With resize on, first grows the table so that (x, y) lies inside it.
    TArray& Set(int x, int y, const T& value, bool resize) {
        if (resize) {
            Resize(std::max(_size.x, x + 1), std::max(_size.y, y + 1));
        }
        return Set(x, y, value);
    }

    // Keeps the first elements by flat index (not by (x, y)) when the width changes.
    TArray& Resize(int x, int y) {
        if (glm::ivec2(x, y) == _size) {
            return *this;
        }
        std::vector<T> resized(CellCount(x, y));
        const std::size_t kept = std::min(resized.size(), _data.size());
        std::copy_n(_data.begin(), kept, resized.begin());
        _data = std::move(resized);
        _size = {x, y};
        return *this;
    }
    TArray& AddSize(int dx, int dy) { return Resize(_size.x + dx, _size.y + dy); }

    // Adds a last column and/or a last row. Column element j goes to the last cell of row j;
    // row element i goes to column i of the new last row.
    TArray& AddRow(const std::vector<T>* column, const std::vector<T>* row) {
        Resize(_size.x + (column != nullptr ? 1 : 0), _size.y + (row != nullptr ? 1 : 0));
        if (column != nullptr) {
            for (int j = 0; j < static_cast<int>(column->size()); ++j) {
                _data.at(CheckedFlat((j + 1) * _size.x - 1)) = (*column)[j];
            }
        }
        if (row != nullptr) {
            for (int i = 0; i < static_cast<int>(row->size()); ++i) {
                _data.at(CheckedFlat(i + (_size.y - 1) * _size.x)) = (*row)[i];
            }
        }
        return *this;
    }

    // A table of the same size with every element converted to T1.
    template <typename T1>
    TArray<T1> Cast() const {
        std::vector<T1> converted;
        converted.reserve(_data.size());
        for (const auto& element : _data) {
            converted.push_back(static_cast<T1>(element));
        }
        return TArray<T1>(std::move(converted), _size);
    }

    std::unique_ptr<ITArray> GetArray() const override { return std::make_unique<TArray<T>>(_data, _size); }

    operator const std::vector<T>&() const { return _data; }  // NOLINT(google-explicit-constructor)
    operator Matrix2D() const { return Matrix(); }            // NOLINT(google-explicit-constructor)

    friend bool operator==(const TArray& a, const TArray& b) {
        return a._size == b._size && a._data == b._data;
    }

private:
    static std::size_t CellCount(int x, int y) {
        if (x < 0 || y < 0) {
            throw std::invalid_argument("Table size must not be negative: " + std::to_string(x) + " x " +
                                        std::to_string(y));
        }
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(y);
    }
    int Index(int x, int y) const { return x + y * _size.x; }
    std::size_t Checked(int x, int y) const { return CheckedFlat(Index(x, y)); }
    std::size_t CheckedFlat(int index) const {
        if (index < 0 || index >= Length()) {
            throw std::out_of_range("Table index " + std::to_string(index) +
                                    " is outside the table of length " + std::to_string(Length()));
        }
        return static_cast<std::size_t>(index);
    }

    glm::ivec2 _size{0, 0};
    std::vector<T> _data;
};

}  // namespace Extensions
