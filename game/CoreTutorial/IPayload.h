#pragma once

namespace CoreTutorial {

// Data a step hands to the runner; PayloadMask is the one kind.
class IPayload {
public:
    virtual ~IPayload() = default;
};

}  // namespace CoreTutorial
