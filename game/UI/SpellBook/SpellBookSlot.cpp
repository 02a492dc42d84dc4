/*
 * Displays one skill, or nothing, in a reusable grid cell. Constuct binds a skill, Sub and UnSub
 * tie the cell to that skill's events and to its button, and Refresh redraws it when the skill
 * opens or gains a level. Enabling and disabling the object also attach and detach the handlers,
 * with _isSub keeping the two routes from doubling up. ResetSlot must run before the cell is
 * reused without a skill.
 */
#include "game/UI/SpellBook/SpellBookSlot.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "game/UI/SpellBook/SpellBookSpellInfo.h"
#include "game/Visual/DiceIconSprites.h"

namespace Velto::Runeclash::UI {

void SpellBookSlot::Constuct(std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell,
                             SpellBookSpellInfo* info) {
    if (info == nullptr) {
        throw engine::di::ArgumentNullException("spellBookSpellInfo");
    }
    _spellBookSpellInfo = info;
    Constuct(std::move(spell));
}

void SpellBookSlot::Constuct(std::shared_ptr<Velto_Runeclash::Skills::ISkill> spell) {
    // Refused before anything changes, so the slot goes on following its present skill.
    if (spell == nullptr) {
        throw engine::di::ArgumentNullException("spell");
    }
    UnSub();  // a slot given another skill must stop following the old one
    _spell = std::move(spell);
    TryOpenSlot();
    Sub();
    UpdateInfo();
}

void SpellBookSlot::TryOpenSlot() {
    if (engine::GameObject* open = _openGo.Get()) {
        open->SetActive(_spell != nullptr && _spell->IsOpen());
    }
}

void SpellBookSlot::Refresh() {
    TryOpenSlot();
    UpdateInfo();
}

void SpellBookSlot::Sub() {
    // With no skill the flag stays false, so an empty slot that was enabled earlier can still
    // subscribe when Constuct gives it one.
    if (_isSub || _spell == nullptr) {
        return;
    }
    _levelHandler = _spell->LevelIncreasedEvent().Add([this] { Refresh(); });
    _openHandler = _spell->OpenedEvent().Add([this] { Refresh(); });
    if (engine::ui::Button* button = _button.Get()) {
        _clickHandler = button->onClick().AddListener([this] { ShowInfoPanel(); });
    }
    _isSub = true;
}

// Disabling, resetting, destroying and rebinding all come through here, often one after another,
// so a repeated call must do nothing. The handlers capture this and may not outlive the slot.
void SpellBookSlot::UnSub() {
    if (!_isSub) {
        return;
    }
    if (_spell != nullptr) {
        _spell->LevelIncreasedEvent().Remove(_levelHandler);
        _spell->OpenedEvent().Remove(_openHandler);
    }
    if (engine::ui::Button* button = _button.Get()) {
        button->onClick().RemoveListener(_clickHandler);
    }
    _levelHandler = _openHandler = _clickHandler = 0;
    _isSub = false;
}

void SpellBookSlot::UpdateInfo() {
    // UpdateImage and UpdateStars read _spell without a check of their own and depend on this one.
    // A closed or empty slot keeps whatever art it had.
    if (_spell == nullptr || !_spell->IsOpen()) {
        return;
    }
    UpdateImage();
    UpdateStars();
    if (engine::ui::Text* name = _abilityNameText.Get()) {
        name->SetText(_spell->SkillConfig().SpellName());
    }
}

void SpellBookSlot::UpdateImage() {
    // The panel sets the config after the factory has bound the skill, so the first update can
    // arrive without one; the stars and the name are still filled in.
    if (_slotConfig == nullptr) {
        return;
    }
    const auto& sprites = _slotConfig->GetSprites(_spell->SkillConfig().SpellCategoryType());
    if (engine::ui::Image* cube = _cubeImg.Get()) {
        // A category without a cube sprite switches the image off instead of leaving it enabled
        // with nothing to draw.
        cube->SetEnabled(!sprites.CubeImg.empty());
        cube->SetSprite(sprites.CubeImg);
    }
    if (engine::ui::Image* icon = _spellIcon.Get()) {
        icon->SetSprite(_spell->SkillConfig().RectangleIcon());
    }
    if (engine::ui::Image* closed = _closedBg.Get()) {
        closed->SetSprite(_slotConfig->ClosedBg());
    }
    if (engine::ui::Image* enabled = _enabledBg.Get()) {
        enabled->SetSprite(sprites.EnabledBg);
        enabled->SetColor(Velto::DiceIconSprites::ColourOf(_spell->SkillConfig().SpellCategoryType()));
    }
    if (engine::ui::Image* stars = _starsBg.Get()) {
        stars->SetSprite(sprites.StarsBg);
    }
}

void SpellBookSlot::UpdateStars() {
    if (SpellBookSlotStarsContainer* stars = _starsContainer.Get()) {
        stars->SetCount(_spell->Level(), _starEnableAnim);
    }
}

void SpellBookSlot::ShowInfoPanel() {
    SpellBookSpellInfo* info = _spellBookSpellInfo.Get();
    // The button is listened to for closed skills as well, so a tap on one arrives here and is
    // ignored.
    if (_spell != nullptr && _spell->IsOpen() && info != nullptr) {
        info->Show(_spell);
    }
}

void SpellBookSlot::ResetSlot() {
    // Must come before the skill is dropped, because UnSub reaches the skill's events through
    // _spell and would otherwise leave its handlers behind.
    UnSub();
    _spell = nullptr;
    TryOpenSlot();
}

void SpellBookSlot::ChangeInteracyableState(bool value) {
    if (engine::ui::Button* button = _button.Get()) {
        button->SetInteractable(value);
    }
}

void SpellBookSlot::OnEnable() {
    // Events raised while the slot was disabled were missed, so the open state and the details are
    // read afresh.
    TryOpenSlot();
    Sub();
    UpdateInfo();
}

void SpellBookSlot::OnDisable() {
    UnSub();
}

void SpellBookSlot::OnDestroy() {
    UnSub();
}

}  // namespace Velto::Runeclash::UI
