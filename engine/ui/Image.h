#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ImageType.h"

namespace engine::ui {

class CutoutMask;

// A sprite (by name, see UiSprites) tinted by its colour: simple, sliced or filled. Without a sprite it is
// a plain rectangle of its colour. A CutoutMask on the same object cuts a hole in it.
class Image : public Graphic, public ILayoutElement {
public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string name);
    ImageType type() const { return _type; }
    void SetType(ImageType value) { _type = value; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);  // clamped to [0, 1]
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod value) { _fillMethod = value; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int value) { _fillOrigin = value; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    // A sliced image that is also filled: its nine parts keep their borders and only the part of the
    // rectangle that the fill amount and origin give is drawn (a track that grows). Horizontal and vertical
    // fills only; a radial fill method draws the sliced image whole. Off by default.
    bool slicedFill() const { return _slicedFill; }
    void SetSlicedFill(bool value) { _slicedFill = value; }
    // Shrinks the drawn picture to the sprite's proportions (simple and filled images).
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    // The sprite's size in pixels (zero without one); SetNativeSize gives the rectangle that size.
    glm::vec2 NativeSize() const;
    void SetNativeSize();

    void Populate(const UiDrawContext& context) override;
    bool Raycast(const glm::vec2& screen, const ScreenMapping& mapping) const override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

private:
    // The local rectangle actually drawn (after preserveAspect).
    engine::render::Rect DrawnRect() const;
    // The object's cutout, looked up again only when its components changed (drawn every frame).
    const CutoutMask* Cutout() const;

    std::string _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _slicedFill = false;
    mutable engine::Ref<const CutoutMask> _cutout;
    mutable std::uint32_t _cutoutVersion = 0;
    mutable bool _cutoutLooked = false;
};

}  // namespace engine::ui
