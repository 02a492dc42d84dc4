#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/tween/IColored.h"

namespace engine::ui {

// Fades and switches a whole subtree: alpha multiplies every element below; a group that is not
// interactable or does not block touches lets touches through its elements to whatever lies beneath, and
// its selectables do not react. Values combine down the tree unless ignoreParentGroups is set.
// As a colour target it is white with the group's alpha, so fades tween it.
class CanvasGroup : public engine::Component, public engine::IColored {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float value);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    glm::vec4 GetColor() const override { return {1.0f, 1.0f, 1.0f, _alpha}; }
    void SetColor(const glm::vec4& color) override { SetAlpha(color.a); }

    void OnDestroy() override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
