#pragma once

#include <string>
#include <utility>

#include "engine/core/Event.h"

// One named variable of the remote configuration: its current value and a change event.
template <typename T>
class RemoteVariable {
public:
    RemoteVariable(std::string name, T value) : _name(std::move(name)), _value(std::move(value)) {}
    RemoteVariable(const RemoteVariable&) = delete;
    RemoteVariable& operator=(const RemoteVariable&) = delete;

    const std::string& Name() const { return _name; }
    const T& Value() const { return _value; }
    // Raised with the new value when the service changes it.
    engine::Event<const T&>& Changed() { return _changed; }

    void SetValue(T value) {
        if (value == _value) {
            return;
        }
        _value = std::move(value);
        _changed.Invoke(_value);
    }

private:
    std::string _name;
    T _value;
    engine::Event<const T&> _changed;
};
