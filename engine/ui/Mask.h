#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips everything below its object to its rectangle (the screen box around it): nothing is drawn outside,
// and touches outside do not reach the clipped elements. Masks nest (their rectangles intersect). The
// object's own graphic is drawn unless showMaskGraphic is off.
class Mask : public engine::Component {
public:
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }

private:
    bool _showMaskGraphic = true;
};

}  // namespace engine::ui
