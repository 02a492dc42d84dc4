#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine::async {

namespace detail {
class CancellationState;
}

// A callback registered on a cancellation token; ending the registration (destruction or Dispose) removes the
// callback, so it will not run afterwards.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id);
    // Inline: most registrations are moved and dropped empty (the scheduler's waits), which costs no call.
    ~CancellationRegistration() {
        if (_id != 0) {
            Dispose();
        }
    }
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;

    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

}  // namespace engine::async
