#pragma once

namespace ResultOwnerSystem {

// The label of a die's face, given from the face's direction when the die is made (see Border::DetectFace).
enum class SideBorder {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    Front = 4,
    Back = 5,
};

}  // namespace ResultOwnerSystem
