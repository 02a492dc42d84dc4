#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "game/Plugins/Utility/EventCallback.h"

namespace Velto::Utility {

// An ordered list of handlers, replaced as a whole on every change. Invoke works on the list it read when it
// began, so a change made by a handler during a dispatch takes effect from the next dispatch.
// EventHandler<> takes no argument, EventHandler<T> one, EventHandler<T, U> two.
template <class... Args>
class EventHandler {
public:
    using Callback = EventCallback<Args...>;
    using List = std::vector<Callback>;

    EventHandler() : _list(EmptyList()) {}
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    // Held at most once: an existing subscription moves behind every other handler.
    void AddListener(const Callback& handler) {
        auto list = std::make_shared<List>(*_list);
        RemoveLast(*list, handler);
        list->push_back(handler);
        _list = std::move(list);
    }

    // Removes the handler's last occurrence; an unknown handler leaves the list as it is.
    void RemoveListener(const Callback& handler) {
        auto list = std::make_shared<List>(*_list);
        if (RemoveLast(*list, handler)) {
            _list = std::move(list);
        }
    }

    // Calls the handlers in order. An exception from a handler stops the rest and goes to the caller.
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> list = _list;
        for (const Callback& handler : *list) {
            handler(args...);
        }
    }

    void Clear() { _list = EmptyList(); }

    std::size_t Count() const { return _list->size(); }
    bool Contains(const Callback& handler) const {
        for (const Callback& held : *_list) {
            if (held == handler) {
                return true;
            }
        }
        return false;
    }

private:
    static std::shared_ptr<const List> EmptyList() {
        static const std::shared_ptr<const List> empty = std::make_shared<const List>();
        return empty;
    }

    static bool RemoveLast(List& list, const Callback& handler) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (*it == handler) {
                list.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<const List> _list;
};

}  // namespace Velto::Utility
