#pragma once

#include <glm/vec4.hpp>

namespace engine {

// Anything with a colour that tweens can fade: images, texts, canvas groups (whose colour is white with the
// group's alpha), materials. Colours are red, green, blue, alpha in [0, 1].
class IColored {
public:
    virtual ~IColored() = default;
    virtual glm::vec4 GetColor() const = 0;
    virtual void SetColor(const glm::vec4& color) = 0;
};

}  // namespace engine
