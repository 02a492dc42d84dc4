#pragma once

#include <stdexcept>
#include <string>

namespace engine::di {

// A registration that a container cannot take, such as a second registration of one contract.
class RegistrationException : public std::logic_error {
public:
    explicit RegistrationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace engine::di
