#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/Skills/ISkill.h"
#include "game/UI/SpellBook/SpellBookSlot.h"
#include "game/UI/SpellBook/SpellBookSlotStarsContainer.h"

class SoundManager;

namespace Velto::Runeclash::UI {

// The spell book's animation of a gained skill: a skill just opened plays the "Open" clip, a level gain the
// "Upgrade" clip. The first slot starts at level 1 beside the second at the level before the gain; the
// clip's events, at their authored times, then switch the first slot to the current level (ChageSlot), pop
// its stars in (UpdateSlotStars), put them out (DisableFirstSlotStars) and hide the panel (Hide). The clips
// only hold timings and events; they run as a tween sequence in real time. A gain while one runs restarts
// the panel on the new gain (the earlier gain stays made).
class OpenSkillPanel final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr const char* kOpenState = "Open";
    static constexpr const char* kUpgradeState = "Upgrade";
    // The event names the clips may use.
    static constexpr const char* kChageSlot = "ChageSlot";
    static constexpr const char* kUpdateSlotStars = "UpdateSlotStars";
    static constexpr const char* kDisableFirstSlotStars = "DisableFirstSlotStars";
    static constexpr const char* kHide = "Hide";

    // Authored.
    engine::anim::AnimationClip _openClip;
    engine::anim::AnimationClip _upgradeClip;
    engine::Ref<SpellBookSlot> _firstSlot;
    engine::Ref<SpellBookSlot> _secondSlot;
    engine::Ref<engine::ui::Text> _oldStatText;
    engine::Ref<engine::ui::Text> _newStatText;
    engine::Ref<SpellBookSlotStarsContainer> _firsSlotStarContainer;
    std::string _openAudioClip;
    std::string _upgradeAudioClip;

    void InjectFrom(engine::di::Container& container) override;
    // The sound manager may be missing (then the panel is silent).
    void Construct(SoundManager* soundManager);

    // Throws ArgumentNullException("spell") for none.
    void Open(const std::shared_ptr<Velto_Runeclash::Skills::ISkill>& spell);

    // The clips' events.
    void ChageSlot();
    void UpdateSlotStars();
    void DisableFirstSlotStars();
    void Hide();

    // The first stat's long description at index max(level - 1, 0), then "\n"; empty without stats.
    static std::string GetDescription(const Velto_Runeclash::Skills::ISkill& spell, int level, bool colored);
    // Whether every event of the clip is one of the four steps and lies within the clip.
    static bool IsPlayable(const engine::anim::AnimationClip& clip, std::string* why = nullptr);

    // The state playing now ("Open" or "Upgrade"), empty when idle.
    const std::string& PlayingState() const { return _state; }
    bool IsPlaying() const { return _sequence.IsActive(); }
    Velto_Runeclash::Skills::ISkill* Spell() const { return _spell.get(); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play(const engine::anim::AnimationClip& clip);
    void Stop();

    engine::Ref<SoundManager> _soundManager;
    std::shared_ptr<Velto_Runeclash::Skills::ISkill> _spell;
    engine::tween::Sequence _sequence;
    std::string _state;
};

}  // namespace Velto::Runeclash::UI
