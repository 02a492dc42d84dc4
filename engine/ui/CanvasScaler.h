#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/CanvasScaleMode.h"
#include "engine/ui/ScreenMatchMode.h"

namespace engine::ui {

// Sets the scale factor of the root canvas on its object, so screens laid out for one resolution fit
// phones of other sizes.
class CanvasScaler : public engine::Component {
public:
    CanvasScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(CanvasScaleMode value) { _mode = value; }
    // ConstantPixelSize: pixels per canvas unit.
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value) { _scaleFactor = value; }
    const glm::vec2& referenceResolution() const { return _reference; }
    void SetReferenceResolution(const glm::vec2& value) { _reference = value; }
    ScreenMatchMode screenMatchMode() const { return _match; }
    void SetScreenMatchMode(ScreenMatchMode value) { _match = value; }
    // 0 matches the width, 1 the height, between them a blend on a log scale.
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { _matchWidthOrHeight = value; }

    // The canvas's scale factor on a screen of that size (pixels).
    float ComputeScaleFactor(const glm::vec2& screenSize) const;

private:
    CanvasScaleMode _mode = CanvasScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    glm::vec2 _reference{800.0f, 600.0f};
    ScreenMatchMode _match = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
};

}  // namespace engine::ui
