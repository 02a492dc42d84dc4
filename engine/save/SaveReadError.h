#pragma once

#include <stdexcept>
#include <string>

namespace engine::save {

// A typed load that found no value under the key, or a value that cannot be read as the type.
class SaveReadError : public std::runtime_error {
public:
    explicit SaveReadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::save
