#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Transform;
}

class IHealth;

// The units' health bars on the battle canvas. Each spawned unit binds one bar that follows its anchor and
// counts its health; Deactivate retires every bar (round end, revive). This keeps the bindings; the drawn
// bars are built on it.
class HealthBarsContainer final : public engine::Component {
public:
    struct Binding {
        engine::Transform* target = nullptr;
        std::shared_ptr<IHealth> health;
        glm::vec2 size{0.0f};
        engine::render::Color color{1.0f};
        bool isValueShowed = false;
    };

    HealthBarsContainer() = default;

    void SpawnHealthBar(engine::Transform* target, std::shared_ptr<IHealth> health, const glm::vec2& size,
                        const engine::render::Color& color, bool isValueShowed);
    // Retires every bar.
    void Deactivate();

    const std::vector<Binding>& Bindings() const { return _bindings; }

private:
    std::vector<Binding> _bindings;
};
