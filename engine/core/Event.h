#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventHandlerId = std::uint64_t;

// A multicast event.
//
// Changes during a dispatch: Invoke calls the handlers that were registered when it began, in the order they
// were added. A handler added during a dispatch is first called by the next dispatch. A handler removed
// during a dispatch is not called by it if it has not been reached yet. Nested dispatches follow the same
// rule. An exception thrown by a handler stops the dispatch and propagates to the caller of Invoke.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Returns an id for Remove; ids are never 0.
    EventHandlerId Add(Handler handler) {
        auto entry = std::make_unique<Entry>();
        entry->id = ++_lastId;
        entry->handler = std::move(handler);
        _entries.push_back(std::move(entry));
        return _lastId;
    }

    // Returns false when the id is unknown (already removed, or 0).
    bool Remove(EventHandlerId id) {
        // Entries stay in the order of their ids (added with growing ids, never reordered).
        const auto at = std::lower_bound(
            _entries.begin(), _entries.end(), id,
            [](const std::unique_ptr<Entry>& e, EventHandlerId wanted) { return e->id < wanted; });
        if (at == _entries.end() || (*at)->id != id || (*at)->removed) {
            return false;
        }
        if (_dispatchDepth > 0) {
            (*at)->removed = true;
            _needsCompaction = true;
        } else {
            _entries.erase(at);
        }
        return true;
    }

    void Clear() {
        if (_dispatchDepth > 0) {
            for (auto& e : _entries) {
                e->removed = true;
            }
            _needsCompaction = true;
        } else {
            _entries.clear();
        }
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& e : _entries) {
            n += e->removed ? 0 : 1;
        }
        return n;
    }

    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        const std::size_t count = _entries.size();
        DispatchGuard guard(*this);
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are only freed outside a dispatch (removals just mark them), so a handler that removes
            // itself keeps running on live storage, and the pointer survives the vector growing.
            Entry* entry = _entries[i].get();
            if (!entry->removed) {
                entry->handler(args...);
            }
        }
    }

private:
    struct Entry {
        EventHandlerId id = 0;
        Handler handler;
        bool removed = false;
    };

    struct DispatchGuard {
        explicit DispatchGuard(Event& e) : event(e) { ++event._dispatchDepth; }
        ~DispatchGuard() {
            if (--event._dispatchDepth == 0 && event._needsCompaction) {
                event.Compact();
            }
        }
        Event& event;
    };

    void Compact() {
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        _needsCompaction = false;
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    EventHandlerId _lastId = 0;
    int _dispatchDepth = 0;
    bool _needsCompaction = false;
};

}  // namespace engine
