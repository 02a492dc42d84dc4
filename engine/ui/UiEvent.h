#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace engine::ui {

// A widget's event (a button's click, a slider's value): listeners are added, removed by id, or all removed.
// Dispatch follows engine::Event (handlers added during a dispatch wait for the next one).
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventHandlerId AddListener(Listener listener) { return _event.Add(std::move(listener)); }
    bool RemoveListener(EventHandlerId id) { return _event.Remove(id); }
    void RemoveAllListeners() { _event.Clear(); }
    std::size_t ListenerCount() const { return _event.Count(); }
    void Invoke(Args... args) { _event.Invoke(args...); }

private:
    engine::Event<Args...> _event;
};

}  // namespace engine::ui
