#pragma once

namespace engine::ui {
class Canvas;
}

class HealthBarsContainer;

// Where the battle's bars go on a canvas: today the game scene's camera canvas (the card panel's), later the
// screen shell's battle canvas, handed over by calling Attach with it instead.
class BattleCanvasSeam {
public:
    static constexpr const char* kBarsName = "HealthBars";
    static constexpr const char* kIndicatorsName = "Indicators";
    static constexpr const char* kHealsName = "HealTexts";

    // A stretched "HealthBars" layer on the canvas, drawn under the canvas's later children, with the
    // container on it; the container scales the viewport by the canvas's size.
    // Above it, the floating texts: a FlyingText relay and the indicators panel that shows what it relays,
    // and the heals' "+N" player that the container hands its bars.
    static HealthBarsContainer& Attach(engine::ui::Canvas& canvas);
};
