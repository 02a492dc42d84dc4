#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class FeedbackPlayer;
class Image;
class Text;
}  // namespace engine::ui
namespace Velto::Velto_Runeclash::Skills {
class ISkill;
class SkillBookSlotConfig;
class SkillConfigBase;
}  // namespace Velto::Velto_Runeclash::Skills

namespace Velto::Runeclash::UI {

class CurrencyViewBase;
class SpellBookSlotStarsContainer;

// One card of the skill-pack reveal. Its effect sequence is authored in three stages cut by two holds:
// the flight into the window, the turn over, and the flight to the spell book (the position step labelled
// kMoveLabel). The skill counter ticks once when the whole sequence has run.
class CardPack final : public engine::Component {
public:
    static constexpr const char* kMoveLabel = "MoveToSpellbook";

    // Authored.
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayer;
    engine::Ref<engine::ui::Image> _spellIcon;
    engine::Ref<engine::ui::Image> _enabledBg;
    engine::Ref<engine::ui::Image> _starsBg;
    engine::Ref<engine::ui::Image> _cubeImg;
    const Velto_Runeclash::Skills::SkillBookSlotConfig* _slotConfig = nullptr;  // the screen's, outlives it
    engine::Ref<engine::ui::Text> _abilityNameText;
    engine::Ref<SpellBookSlotStarsContainer> _spellBookSlotStars;

    // The front from the skill's category pictures, icon and name; the counter (may be none) ticks at the
    // end of the sequence. Throws std::invalid_argument without a sequence.
    void SetFrontSprite(const Velto_Runeclash::Skills::SkillConfigBase& config, CurrencyViewBase* expView,
                        std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell);
    // Where the last stage flies to; throws std::invalid_argument when the sequence has no kMoveLabel step.
    void SetTargetPosition(engine::Transform* target);
    // The stars lit to the skill's level.
    void EnabledStars();

    // Runs the first stage; each Resume the next one.
    void Play();
    void Resume();
    bool IsPlayed() const;
    Velto_Runeclash::Skills::ISkill* Spell() const { return _spell.get(); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Detach();

    engine::Ref<CurrencyViewBase> _expViewRef;  // the shell's skill counter
    std::shared_ptr<Velto_Runeclash::Skills::ISkill> _spell;
    engine::EventHandlerId _completedHandler = 0;
    bool _attached = false;
};

}  // namespace Velto::Runeclash::UI
