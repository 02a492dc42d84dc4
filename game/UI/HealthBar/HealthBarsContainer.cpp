#include "game/UI/HealthBar/HealthBarsContainer.h"

void HealthBarsContainer::SpawnHealthBar(engine::Transform* target, std::shared_ptr<IHealth> health,
                                         const glm::vec2& size, const engine::render::Color& color,
                                         bool isValueShowed) {
    _bindings.push_back(Binding{target, std::move(health), size, color, isValueShowed});
}

void HealthBarsContainer::Deactivate() {
    _bindings.clear();
}
