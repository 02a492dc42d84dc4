/*
 * Builds the battle's overlay on a canvas in one call: a layer for the health bars, a layer for
 * damage and experience texts, and inside that one a layer for heals. The order of creation sets
 * the drawing order, so texts lie over bars. The container and the panel share the same canvas
 * rectangle, and the container is returned for the caller to use.
 */
#include "game/UI/HealthBar/BattleCanvasSeam.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/FloatingTextFeedback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/Visual/FlyingText.h"
#include "game/Visual/IndicatorsPanel.h"

HealthBarsContainer& BattleCanvasSeam::Attach(engine::ui::Canvas& canvas) {
    engine::ui::RectTransform& layer = engine::ui::UiFactory::CreateStretched(canvas.transform(), kBarsName);
    auto& container = layer.gameObject().AddComponent<HealthBarsContainer>();
    container._canvas = canvas.gameObject().GetComponent<engine::ui::RectTransform>();

    engine::ui::RectTransform& texts =
        engine::ui::UiFactory::CreateStretched(canvas.transform(), kIndicatorsName);
    auto& relay = texts.gameObject().AddComponent<Velto::FlyingText>();
    auto& panel = texts.gameObject().AddComponent<IndicatorsPanel>();
    auto& player = texts.gameObject().AddComponent<engine::ui::FeedbackPlayer>();
    auto& floating = player.Add(std::make_unique<engine::ui::FloatingTextFeedback>());
    // Texts are placed in this layer, the one that also holds the panel and its player.
    floating.container = &texts;
    panel._canvas = container._canvas;
    panel._feedbackPlayer = &player;
    // Damage white to orange; experience gold.
    panel._colorUnitDamage = engine::Gradient::FromTo({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.1f, 1.0f});
    panel._colorTakeXp = engine::Gradient::FromTo({1.0f, 0.9f, 0.3f, 1.0f}, {1.0f, 0.75f, 0.1f, 1.0f});
    panel.Bind(relay);

    // Heals float "+N" in green over the bars, on a player of their own above the bars.
    engine::ui::RectTransform& heals = engine::ui::UiFactory::CreateStretched(texts.transform(), kHealsName);
    // HealthBar::PlayIncrease writes its text into every floating feedback of the player it gets,
    // so heals need a player apart from the one showing damage and experience.
    auto& healPlayer = heals.gameObject().AddComponent<engine::ui::FeedbackPlayer>();
    auto& healText = healPlayer.Add(std::make_unique<engine::ui::FloatingTextFeedback>());
    healText.container = &heals;
    healText.forceColor = true;
    healText.colorGradient = engine::Gradient::FromTo({0.45f, 1.0f, 0.45f, 1.0f}, {0.1f, 0.85f, 0.25f, 1.0f});
    container._playerIncrease = &healPlayer;
    return container;
}
