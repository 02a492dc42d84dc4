#pragma once

namespace engine::ui {

// Something that tells layout groups and size fitters how big it wants to be. Values below 0 mean "no
// opinion". The Calculate steps run children first, width before height (height may depend on width).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui
