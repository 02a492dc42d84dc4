#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Velto::Runeclash::UI {

// The lobby's bar of an era's levels: one cell per level (the left, middle and right cells each with a
// passed, current and later sprite), the era's name, "AREA n /m" and "LVL n", or the complete icon for an era
// already passed.
class ProgressStageBar final : public engine::Component {
public:
    // Passed, current, later.
    using CellSprites = std::array<std::string, 3>;

    // Authored.
    CellSprites _spritesLeftStatusCell;
    CellSprites _spritesMidStatusCell;
    CellSprites _spritesRightStatusCell;
    engine::Ref<engine::ui::Text> _stageTMP;
    engine::Ref<engine::ui::Text> _areaTMP;
    engine::Ref<engine::ui::Text> _lvlTMP;
    glm::vec4 _color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    // Builds one cell: an Image on its root.
    engine::Template _imageCellExample;
    engine::Ref<engine::GameObject> _completeIcon;
    engine::Ref<engine::ui::RectTransform> _container;

    // Remakes the cells and the texts. currentLevel counts from 0; -1 (or countLevels) marks no cell current.
    void UpdateText(int currentLevel, const std::string& stageName, int countLevels, bool isFirstTimeShow,
                    bool isCompleted);

    const std::vector<engine::Ref<engine::ui::Image>>& Cells() const { return _imageCells; }

    // "AREA <color=#RRGGBBAA>{currentLevel + 1}</color> /{countLevels}".
    static std::string AreaText(const glm::vec4& color, int currentLevel, int countLevels);
    // Eight upper-case hexadecimal digits, each channel x 255 rounded (and held to 0..255).
    static std::string HexColor(const glm::vec4& color);
    // The sprite within a cell's set: 0 passed, 1 current, 2 later.
    static int StatusIndex(int cell, int currentLevel);

    void OnDestroy() override;

private:
    const CellSprites& SpritesOfCell(int cell, int count) const;

    std::vector<engine::Ref<engine::ui::Image>> _imageCells;
    engine::tween::Tween _tween;
    engine::tween::Tween _showTween;
};

}  // namespace Velto::Runeclash::UI
