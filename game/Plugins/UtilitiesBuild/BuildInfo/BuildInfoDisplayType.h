/*
 * Chooses between the version alone and the version with its date.
 */
#pragma once

namespace Velto::Utility {

enum class BuildInfoDisplayType { version = 0, version_date = 1 };

}  // namespace Velto::Utility
