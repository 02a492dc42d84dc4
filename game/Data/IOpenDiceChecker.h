#pragma once

namespace Velto::Runeclash::Data {

// Whether the player owns a die.
class IOpenDiceChecker {
public:
    virtual ~IOpenDiceChecker() = default;

    virtual bool HasDice(int id) const = 0;
};

}  // namespace Velto::Runeclash::Data
