/*
 * The outcome of a round: None until EndRound picks a side.
 */
#pragma once

namespace Velto::Utility {

enum class RoundResult : int {
    None = 0,
    Win = 1,
    Lose = 2,
};

}  // namespace Velto::Utility
