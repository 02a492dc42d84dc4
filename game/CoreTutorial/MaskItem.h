#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CutoutMask.h"

namespace CoreTutorial {

// The runner's hole: its own rectangle is the hole of the dimming's cutout, whose picture it sets. Hidden,
// it keeps existing at a scale of 0.001.
class MaskItem final : public engine::Component {
public:
    static constexpr float kHiddenScale = 0.001f;

    // Authored: the dimming's cutout this rectangle is the hole of.
    engine::Ref<engine::ui::CutoutMask> _cutout;

    void SetActive(bool value);
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::vec2 Size() const;
    void SetSize(const glm::vec2& size);
    const std::string& Sprite() const;
    void SetSprite(const std::string& sprite);

private:
    std::string _noSprite;
};

}  // namespace CoreTutorial
