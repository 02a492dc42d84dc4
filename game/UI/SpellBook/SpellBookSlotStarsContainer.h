#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace Velto::Runeclash::UI {

// A row of level stars, left to right. SetCount lights the first n; with _changeSprite an unlit star keeps
// showing with _disableSprite (lit ones _enableSprite), otherwise unlit stars are hidden.
class SpellBookSlotStarsContainer final : public engine::Component {
public:
    static constexpr float kStarPopSeconds = 0.3f;

    // Authored.
    std::vector<engine::Ref<engine::ui::Image>> _stars;
    bool _changeSprite = false;
    std::string _disableSprite;
    std::string _enableSprite;

    // value is clamped to 0..number of stars; with anim every star pops in (scale 0 to 1) one after another.
    void SetCount(int value, bool anim);
    // The stars lit now.
    int LitCount() const { return _lit; }
    bool IsAnimating() const { return _sequence.IsActive(); }

    void OnDestroy() override;

private:
    void LeftToRightAnim();
    void SetStar(engine::ui::Image& star, bool on) const;

    engine::tween::Sequence _sequence;
    int _lit = 0;
};

}  // namespace Velto::Runeclash::UI
