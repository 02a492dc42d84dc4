#pragma once

#include <stdexcept>
#include <string>

namespace engine::di {

// A contract could not be resolved: nothing registers it, or building it would need itself.
class ResolutionException : public std::runtime_error {
public:
    ResolutionException(const std::string& message, const std::string& contract)
        : std::runtime_error(message), _contract(contract) {}

    // The readable name of the contract that was asked for.
    const std::string& Contract() const { return _contract; }

private:
    std::string _contract;
};

}  // namespace engine::di
