#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillBookSlotConfig.h"
#include "game/UI/SpellBook/SpellBookSlotStarsContainer.h"

namespace Velto::Runeclash::UI {

class SpellBookSpellInfo;

// One cell of the spell book: an open skill (art, name, level stars; a tap opens the info window), a closed
// skill (the closed background only) or an empty cell (no skill). Slots come from the pool at every show of
// the book and go back at every hide; while active with a skill, a slot follows its skill's opening and level
// gains and listens to its button, exactly once however often it is shown.
class SpellBookSlot final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    const Velto_Runeclash::Skills::SkillBookSlotConfig* _slotConfig = nullptr;  // the screen's, outlives it
    engine::Ref<SpellBookSlotStarsContainer> _starsContainer;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::GameObject> _openGo;
    engine::Ref<engine::ui::Image> _spellIcon;
    engine::Ref<engine::ui::Image> _cubeImg;
    engine::Ref<engine::ui::Image> _closedBg;
    engine::Ref<engine::ui::Image> _enabledBg;
    engine::Ref<engine::ui::Image> _starsBg;
    engine::Ref<engine::ui::Text> _abilityNameText;
    bool _starEnableAnim = false;

    // Throws ArgumentNullException("spellBookSpellInfo") for no window, then as the one-argument form.
    void Constuct(std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell, SpellBookSpellInfo* info);
    // Throws ArgumentNullException("spell") for none.
    void Constuct(std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell);

    void TryOpenSlot();
    void UpdateInfo();
    void ShowInfoPanel();
    // Back to an empty cell: stops listening and drops the skill.
    void ResetSlot();
    void ChangeInteracyableState(bool value);

    Velto_Runeclash::Skills::ISkill* Skill() const { return _spell.get(); }
    engine::ui::CanvasGroup* FadeGroup() const { return _canvasGroup.Get(); }
    bool IsSubscribed() const { return _isSub; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Sub();
    void UnSub();
    void UpdateImage();
    void UpdateStars();
    void Refresh();

    std::shared_ptr<Velto_Runeclash::Skills::ISkill> _spell;
    engine::Ref<SpellBookSpellInfo> _spellBookSpellInfo;
    bool _isSub = false;
    engine::EventHandlerId _levelHandler = 0;
    engine::EventHandlerId _openHandler = 0;
    engine::EventHandlerId _clickHandler = 0;
};

}  // namespace Velto::Runeclash::UI
