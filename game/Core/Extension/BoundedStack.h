#pragma once

#include <cstddef>
#include <list>
#include <span>
#include <stdexcept>

namespace Velto::Velto_Runeclash::Skills {

// A stack of fixed capacity: pushing onto a full stack drops the oldest element first.
// Enumeration yields the newest element first.
template <typename T>
class BoundedStack {
public:
    using value_type = T;
    using const_iterator = typename std::list<T>::const_iterator;
    using const_reverse_iterator = typename std::list<T>::const_reverse_iterator;

    explicit BoundedStack(int maxSize) : _maxSize(maxSize) {}

    int Count() const { return static_cast<int>(_stack.size()); }
    int MaxSize() const { return _maxSize; }
    bool IsEmpty() const { return _stack.empty(); }

    // Fails for a capacity below 1, which has no room for any element.
    void Push(const T& item) {
        if (Count() >= _maxSize) {
            if (_stack.empty()) {
                throw std::logic_error("Stack has no capacity.");
            }
            _stack.pop_back();
        }
        _stack.push_front(item);
    }

    T Pop() {
        ThrowIfEmpty();
        T item = std::move(_stack.front());
        _stack.pop_front();
        return item;
    }

    const T& Peek() const {
        ThrowIfEmpty();
        return _stack.front();
    }

    void Clear() { _stack.clear(); }

    // Newest first, starting at index of the destination.
    void CopyTo(std::span<T> array, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) + _stack.size() > array.size()) {
            throw std::out_of_range("The destination is too small for the stack.");
        }
        std::size_t at = static_cast<std::size_t>(index);
        for (const T& item : _stack) {
            array[at++] = item;
        }
    }

    const_iterator begin() const { return _stack.begin(); }
    const_iterator end() const { return _stack.end(); }
    // Oldest first, e.g. for saving a history in the order it was pushed.
    const_reverse_iterator rbegin() const { return _stack.rbegin(); }
    const_reverse_iterator rend() const { return _stack.rend(); }

    friend bool operator==(const BoundedStack& a, const BoundedStack& b) {
        return a._maxSize == b._maxSize && a._stack == b._stack;
    }

private:
    void ThrowIfEmpty() const {
        if (_stack.empty()) {
            throw std::logic_error("Stack empty.");
        }
    }

    int _maxSize;
    std::list<T> _stack;  // newest first
};

}  // namespace Velto::Velto_Runeclash::Skills
