#pragma once

#include "engine/ui/GridLayoutGroup.h"

// A grid layout whose last line, when it is not full, is placed by its own length: with a centred child
// alignment the leftover cells sit centred under the full lines (a reward grid of seven at three a row).
class CenterBottomGrid : public engine::ui::GridLayoutGroup {
public:
    void SetLayoutVertical() override;
};
