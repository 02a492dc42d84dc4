/*
 * Builds the message from all four parts before they are moved into the fields, as the base class
 * is constructed first.
 */
#include "game/Configs/BalanceLoadError.h"

#include <utility>

namespace Velto::Runeclash::Data {

BalanceLoadError::BalanceLoadError(std::string file, std::string field, std::string value, std::string reason)
    : std::runtime_error(file + ": " + field + " = " + value + ": " + reason),
      _file(std::move(file)),
      _field(std::move(field)),
      _value(std::move(value)),
      _reason(std::move(reason)) {}

}  // namespace Velto::Runeclash::Data
