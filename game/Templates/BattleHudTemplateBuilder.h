#pragma once

#include <string>
#include <vector>

#include "engine/core/TemplateRef.h"

namespace engine::ui {
class Canvas;
}
namespace Velto::Runeclash::UI {
class BattleRoundPanel;
}
class HealthBarsContainer;

// Builds the battle screen, named "Battle" and inactive, for a 1080 x 1920 canvas: the wave text at the
// top ("WaveText"), the experience bar under it ("ExpBar", its text "ExpText" and the skill glow "Glow"),
// the selected skills' row ("SelectedSkills"), the debug speed slider ("DebugSpeedSlider"), the wave banner
// ("Banner") and, on the screen's root, the battle-speed selector ("BattleSpeed" with its button
// "BattleSpeedButton", a sprite per speed choice). Everything but the selector sits on the screen's
// dynamic canvas.
class BattleHudTemplateBuilder {
public:
    static constexpr const char* kName = "Battle";
    static constexpr const char* kBattleSpeedName = "BattleSpeed";
    static constexpr const char* kBattleSpeedButtonName = "BattleSpeedButton";
    static constexpr const char* kWaveTextPath = "Dynamic/WaveText";
    static constexpr const char* kExpBarPath = "Dynamic/ExpBar";
    static constexpr const char* kExpTextPath = "Dynamic/ExpBar/ExpText";
    static constexpr const char* kGlowPath = "Dynamic/ExpBar/Glow";
    static constexpr const char* kSkillsPath = "Dynamic/SelectedSkills";
    static constexpr const char* kDebugSliderPath = "Dynamic/DebugSpeedSlider";
    static constexpr const char* kBannerTextPath = "Dynamic/Banner/Text";

    // The speed button's sprite for each speed choice, in the balance's order.
    static std::vector<std::string> SpeedSprites();

    static engine::TemplateRef<Velto::Runeclash::UI::BattleRoundPanel> Build();

    // Gives the screen the battle's bars on that canvas: a fade of their layer with the experience bar's, and
    // the floating texts' player beside them.
    static void LinkHealthBars(Velto::Runeclash::UI::BattleRoundPanel& panel, HealthBarsContainer& bars,
                               engine::ui::Canvas& canvas);
};
