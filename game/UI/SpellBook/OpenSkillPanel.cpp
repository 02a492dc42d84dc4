/*
 * Shows a gained skill in two slots and plays a clip's events as timed calls on the panel. Open
 * ends any earlier run, fills the slots and texts, and passes the matching clip to Play, which
 * maps event names to the step methods. The steps read _spell when they fire, so Open has to store
 * it before the sequence starts. Hide switches the object off, and OnDisable then ends the
 * sequence through Stop.
 */
#include "game/UI/SpellBook/OpenSkillPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/Skills/SkillFormOpenAnim.h"
#include "game/SoundManager/SoundManager.h"

namespace Velto::Runeclash::UI {

namespace {

using Velto::Velto_Runeclash::Skills::ISkill;
using Velto::Velto_Runeclash::Skills::SkillFormOpenAnim;
using AnimType = SkillFormOpenAnim::SkillForAnimType;

// The slots take an ISkill, so a different stage of the gain is shown by wrapping the skill, which
// itself stays as it is.
std::shared_ptr<ISkill> View(const std::shared_ptr<ISkill>& spell, AnimType type) {
    return std::make_shared<SkillFormOpenAnim>(spell, type);
}

}  // namespace

void OpenSkillPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void OpenSkillPanel::Construct(SoundManager* soundManager) {
    _soundManager = soundManager;
}

std::string OpenSkillPanel::GetDescription(const ISkill& spell, int level, bool colored) {
    const auto& stats = spell.SkillConfig().GetStats();
    if (stats.empty()) {
        return {};
    }
    // Levels count from 1 and the descriptions from 0, so level 3 reads index 2. The clamp serves
    // a skill just opened, whose old text is asked for at level 0 and reads index 0.
    return stats.front().GetDescription(std::max(level - 1, 0), false, colored) + "\n";
}

// Stops at the first bad event, so why describes that one alone; it is left untouched when the
// clip passes.
bool OpenSkillPanel::IsPlayable(const engine::anim::AnimationClip& clip, std::string* why) {
    for (const auto& event : clip.events) {
        const bool known = event.function == kChageSlot || event.function == kUpdateSlotStars ||
                           event.function == kDisableFirstSlotStars || event.function == kHide;
        // The negated comparison also rejects a NaN time, for which time >= 0 is false. An event
        // exactly at the clip's length is accepted.
        if (!known || !(event.time >= 0.0f) || event.time > clip.length) {
            if (why != nullptr) {
                *why = !known ? "calls no step of the open panel: " + event.function
                              : "has an event outside the clip: " + event.function;
            }
            return false;
        }
    }
    return true;
}

void OpenSkillPanel::Open(const std::shared_ptr<ISkill>& spell) {
    if (spell == nullptr) {
        throw engine::di::ArgumentNullException("spell");
    }
    Stop();  // a gain during the animation starts it again on that gain
    _spell = spell;
    gameObject().SetActive(true);
    // The skill already carries its new level: 1 means it was just opened, while 3 means a gain
    // from 2.
    const bool opened = spell->Level() == 1;
    if (SoundManager* sounds = _soundManager.Get()) {
        const std::string& clip = opened ? _openAudioClip : _upgradeAudioClip;
        if (!clip.empty()) {
            sounds->PlaySoundOneShot(clip, 1.0f);
        }
    }
    std::shared_ptr<ISkill> first = View(spell, AnimType::Default);
    if (SpellBookSlot* slot = _firstSlot.Get()) {
        slot->Constuct(first);
    }
    if (SpellBookSlot* slot = _secondSlot.Get()) {
        slot->Constuct(View(spell, AnimType::Previous));
        slot->gameObject().SetActive(!opened);  // a skill just opened had no level before
    }
    if (engine::ui::Text* text = _newStatText.Get()) {
        // The level comes from the wrapper, not from the skill, so the text agrees with the first
        // slot until ChageSlot replaces both.
        text->SetText(GetDescription(*first, first->Level(), true));
    }
    if (engine::ui::Text* text = _oldStatText.Get()) {
        text->SetText(GetDescription(*spell, spell->Level() - 1, false));
    }
    _state = opened ? kOpenState : kUpgradeState;
    Play(opened ? _openClip : _upgradeClip);
}

// Event names are turned into member pointers once, here. A name that matches no step is skipped
// without a report; IsPlayable is what reports it.
void OpenSkillPanel::Play(const engine::anim::AnimationClip& clip) {
    _sequence = engine::tween::CreateSequence();
    for (const auto& event : clip.events) {
        void (OpenSkillPanel::*step)() = nullptr;
        if (event.function == kChageSlot) {
            step = &OpenSkillPanel::ChageSlot;
        } else if (event.function == kUpdateSlotStars) {
            step = &OpenSkillPanel::UpdateSlotStars;
        } else if (event.function == kDisableFirstSlotStars) {
            step = &OpenSkillPanel::DisableFirstSlotStars;
        } else if (event.function == kHide) {
            step = &OpenSkillPanel::Hide;
        }
        if (step != nullptr) {
            _sequence.InsertCallback(event.time, [this, step] { (this->*step)(); });
        }
    }
    // An empty callback at the clip's end keeps the sequence, and so IsPlaying, going for the
    // clip's full length when the last event comes earlier.
    _sequence.InsertCallback(clip.length, [] {});
    _sequence.SetUpdate(true);
    // The callbacks hold a bare this, so the sequence must not outlive the panel: the link ties it
    // to the object, and OnDestroy stops it as well.
    _sequence.SetLink(gameObject());
}

// Can be reached from inside the sequence itself, when its Hide callback disables the object. A
// repeated call is harmless, as an inactive sequence is not killed again.
void OpenSkillPanel::Stop() {
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
    _state.clear();
}

void OpenSkillPanel::ChageSlot() {
    // The steps are public and may be called before any Open, when there is no skill to show.
    if (_spell == nullptr) {
        return;
    }
    std::shared_ptr<ISkill> current = View(_spell, AnimType::Current);
    if (SpellBookSlot* slot = _firstSlot.Get()) {
        slot->Constuct(current);
    }
    if (engine::ui::Text* text = _newStatText.Get()) {
        text->SetText(GetDescription(*current, current->Level(), true));
    }
}

void OpenSkillPanel::UpdateSlotStars() {
    if (SpellBookSlotStarsContainer* stars = _firsSlotStarContainer.Get();
        stars != nullptr && _spell != nullptr) {
        stars->SetCount(_spell->Level(), true);
    }
}

void OpenSkillPanel::DisableFirstSlotStars() {
    if (SpellBookSlotStarsContainer* stars = _firsSlotStarContainer.Get()) {
        stars->SetCount(0, false);
    }
}

void OpenSkillPanel::Hide() {
    gameObject().SetActive(false);
}

void OpenSkillPanel::OnDisable() {
    Stop();
}

void OpenSkillPanel::OnDestroy() {
    Stop();
}

}  // namespace Velto::Runeclash::UI
