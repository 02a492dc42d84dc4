/*
 * Holds size wishes that are set by hand and hands them unchanged to the layout code. The setters
 * only store their value and start no layout pass, so a change takes effect when layout next reads
 * it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

// Overrides the size wishes of an element (priority 1, above images and texts), or takes it out of its
// parent's layout group altogether. Values below 0 mean "no opinion".
class LayoutElement : public engine::Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    void SetMinWidth(float value) { _minWidth = value; }
    void SetMinHeight(float value) { _minHeight = value; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }
    // Other elements default to priority 0, so a negative value here lets them win wherever they
    // have an opinion.
    void SetLayoutPriority(int value) { _priority = value; }

    float minWidth() const override { return _minWidth; }
    float preferredWidth() const override { return _preferredWidth; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _priority; }

private:
    bool _ignoreLayout = false;
    // Each size starts without an opinion, so unset ones leave the choice to other elements.
    // Setting 0 is different: it is an opinion and overrides a preferred width of 120 from an
    // image of lower priority.
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _priority = 1;
};

}  // namespace engine::ui
