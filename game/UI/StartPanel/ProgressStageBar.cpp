/*
 * Draws a stage's progress as a row of cells with texts beside it. UpdateText does the whole job
 * on each call: it rebuilds the cells, starts the entrance, writes the texts, then gives each cell
 * a sprite chosen by its place in the row and its status against the current level. The static
 * helpers hold the rules for colour, text and status. Two tween handles are kept, one for the
 * bar's entrance and one for the current cell's pulse.
 */
#include "game/UI/StartPanel/ProgressStageBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

std::string ProgressStageBar::HexColor(const glm::vec4& color) {
    const auto channel = [](float value) {
        // Rounded, then clamped, so each channel is exactly two digits: 0.45 gives 114.75, rounded
        // to 115, written 73, and 1.5 is held at FF. Four channels and the terminator fill the 9
        // characters of the buffer.
        return static_cast<unsigned>(std::clamp(std::lround(value * 255.0f), 0L, 255L));
    };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return text;
}

// The level is 0-based and shown from 1: level 2 of 5 reads "AREA 3 /5", with only the 3 coloured.
std::string ProgressStageBar::AreaText(const glm::vec4& color, int currentLevel, int countLevels) {
    return "AREA <color=#" + HexColor(color) + ">" + std::to_string(currentLevel + 1) + "</color> /" +
           std::to_string(countLevels);
}

// The result indexes a CellSprites set: 0 for a cell already passed, 1 for the current one, 2 for
// one ahead. At level 2, cells 0 and 1 give 0, cell 2 gives 1 and cell 3 gives 2.
int ProgressStageBar::StatusIndex(int cell, int currentLevel) {
    if (cell < currentLevel) {
        return 0;
    }
    return cell == currentLevel ? 1 : 2;
}

const ProgressStageBar::CellSprites& ProgressStageBar::SpritesOfCell(int cell, int count) const {
    // Tested first, so a row of a single cell takes the left sprites although it is also the last.
    // A row of four uses left, middle, middle, right.
    if (cell == 0) {
        return _spritesLeftStatusCell;
    }
    return cell == count - 1 ? _spritesRightStatusCell : _spritesMidStatusCell;
}

void ProgressStageBar::UpdateText(int currentLevel, const std::string& stageName, int countLevels,
                                  bool isFirstTimeShow, bool isCompleted) {
    // 1: the old cells go at once (out of the layout) and are destroyed at the end of the frame.
    _tween.Kill();
    for (const auto& cell : _imageCells) {
        if (engine::ui::Image* image = cell.Get()) {
            image->gameObject().SetActive(false);
            engine::Object::Destroy(&image->gameObject());
        }
    }
    _imageCells.clear();
    // Without a container or a template the row stays empty, and the texts are still updated.
    if (_container.Get() != nullptr && _imageCellExample) {
        for (int i = 0; i < countLevels; ++i) {
            engine::GameObject& made = engine::Instantiate(_imageCellExample, &_container->transform());
            auto* image = made.GetComponent<engine::ui::Image>();
            if (image == nullptr) {
                throw std::logic_error("ProgressStageBar's cell template '" + _imageCellExample.name() +
                                       "' has no image on its root");
            }
            made.SetActive(true);
            _imageCells.emplace_back(image);
        }
    }
    // 2
    if (!isFirstTimeShow) {
        // An entrance still running is ended first, or two tweens would set the same scale.
        _showTween.Kill();
        transform().SetLocalScale(glm::vec3(0.0f));
        _showTween = engine::tween::ScaleTo(transform(), 1.0f, 0.3f)
                         .SetEase(engine::tween::Ease::OutBack)
                         .SetDelay(0.2f)
                         .SetLink(gameObject());
    }
    // 3, 4
    if (_stageTMP.Get() != nullptr) {
        _stageTMP->SetText(stageName);
    }
    if (_areaTMP.Get() != nullptr) {
        _areaTMP->SetText(AreaText(_color, currentLevel, countLevels));
        // The area text and the completion icon exclude each other.
        _areaTMP->gameObject().SetActive(!isCompleted);
    }
    if (_completeIcon.Get() != nullptr) {
        _completeIcon->SetActive(isCompleted);
    }
    // 5
    const int count = static_cast<int>(_imageCells.size());
    for (int i = 0; i < count; ++i) {
        engine::ui::Image* image = _imageCells[static_cast<std::size_t>(i)].Get();
        const int status = StatusIndex(i, currentLevel);
        image->SetSprite(SpritesOfCell(i, count)[static_cast<std::size_t>(status)]);
        // At most one cell has status 1, so a single handle is enough. The 0.5 second delay
        // matches the entrance, 0.2 of delay plus 0.3 of growth, so the pulse begins once the bar
        // is full size.
        if (status == 1 && !isFirstTimeShow) {
            _tween = engine::tween::PunchScale(image->transform(), glm::vec3(0.1f), 0.3f, 10, 1.0f)
                         .SetDelay(0.5f)
                         .SetLink(image->gameObject());
        }
    }
    // 6
    if (_lvlTMP.Get() != nullptr) {
        _lvlTMP->SetText("LVL " + std::to_string(currentLevel));
    }
}

void ProgressStageBar::OnDestroy() {
    _tween.Kill();
    _showTween.Kill();
}

}  // namespace Velto::Runeclash::UI
