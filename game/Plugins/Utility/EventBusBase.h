#pragma once

#include <any>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/async/UnobservedErrors.h"
#include "game/Core/Extension/EnumMembers.h"
#include "game/Plugins/Utility/EventCallback.h"
#include "game/Plugins/Utility/EventHandler.h"
#include "game/Plugins/Utility/EventHandlerError.h"

namespace Velto::Utility {

// A synchronous bus over the members of the enumeration T: one handler list per member, each handler called
// with (the event, its payload) in subscription order. A handler that throws ends that dispatch and the
// publisher's call returns normally, so a faulty listener never breaks its publisher; the error goes to the
// unobserved-error report (engine::async::ReportUnobservedError) as an EventHandlerError naming the event.
template <HasEnumMembers T>
class EventBusBase {
public:
    using Handler = EventCallback<T, const std::any&>;

    EventBusBase() {
        for (const T member : EnumMembers<T>::Values) {
            if (!_eventHandlers.try_emplace(member).second) {
                throw std::invalid_argument("Event value " + std::to_string(static_cast<long long>(member)) +
                                            " is declared twice");
            }
        }
    }
    virtual ~EventBusBase() = default;
    EventBusBase(const EventBusBase&) = delete;
    EventBusBase& operator=(const EventBusBase&) = delete;

    // Makes the handler the last one of e (moving it there when it is already subscribed).
    void SubscribeTo(T e, const Handler& handler) {
        if (auto* holder = Find(e)) {
            holder->RemoveListener(handler);
            holder->AddListener(handler);
        }
    }
    // Subscribes a method of an object: SubscribeTo(GameEvent::RoundStarted, this, &Camera::OnRoundStarted).
    template <class C, class B>
    void SubscribeTo(T e, C* owner, void (B::*method)(T, const std::any&)) {
        SubscribeTo(e, Handler::Bind(owner, method));
    }

    void UnsubscribeFrom(T e, const Handler& handler) {
        if (auto* holder = Find(e)) {
            holder->RemoveListener(handler);
        }
    }
    template <class C, class B>
    void UnsubscribeFrom(T e, C* owner, void (B::*method)(T, const std::any&)) {
        UnsubscribeFrom(e, Handler::Bind(owner, method));
    }

    // Calls the handlers of e as they stood when the dispatch began.
    void DispatchEvent(T e, const std::any& payload = {}) {
        auto* holder = Find(e);
        if (holder == nullptr) {
            return;
        }
        try {
            holder->Invoke(e, payload);
        } catch (...) {
            engine::async::ReportUnobservedError(
                std::make_exception_ptr(EventHandlerError(EventName(e), std::current_exception())));
        }
    }

    // How many handlers e has (0 for a value that is not a member).
    std::size_t HandlerCount(T e) const {
        const auto it = _eventHandlers.find(e);
        return it == _eventHandlers.end() ? 0 : it->second.Count();
    }

protected:
    // How reports name an event: its number unless the bus knows the members' names.
    virtual std::string EventName(T e) const { return std::to_string(static_cast<long long>(e)); }

private:
    EventHandler<T, const std::any&>* Find(T e) {
        const auto it = _eventHandlers.find(e);
        return it == _eventHandlers.end() ? nullptr : &it->second;
    }

    std::map<T, EventHandler<T, const std::any&>> _eventHandlers;
};

}  // namespace Velto::Utility
