#include "game/UI/HealthBar/BattleCanvasSeam.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"

HealthBarsContainer& BattleCanvasSeam::Attach(engine::ui::Canvas& canvas) {
    engine::ui::RectTransform& layer = engine::ui::UiFactory::CreateStretched(canvas.transform(), kBarsName);
    auto& container = layer.gameObject().AddComponent<HealthBarsContainer>();
    container._canvas = canvas.gameObject().GetComponent<engine::ui::RectTransform>();
    return container;
}
