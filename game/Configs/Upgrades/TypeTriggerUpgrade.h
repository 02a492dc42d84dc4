#pragma once

namespace Velto {

// The kind of an upgrade offer (and the lottery kind of a card).
enum class TypeTriggerUpgrade {
    Classic = 0,
    Cube = 1,
    Special = 2,
    Skills = 3,
    None = 4,
};

}  // namespace Velto
