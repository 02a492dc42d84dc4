#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SkillBookSlotConfig.h"
#include "game/UI/Element/RawCubeImage.h"
#include "game/UI/SpellBook/SpellBookSlotStarsContainer.h"

namespace Velto {
class DiceConfigsController;
}
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash::UI {

// The spell book's info window of one open skill: its round icon, name, description, stars at its level and
// every stat's value at that level; for a skill of a die colour, a live preview of the first die of that
// colour rendered by the board. A General skill, a category without a colour, or a colour no die has shows
// the plain background instead. Close and back both close it.
class SpellBookSpellInfo final : public engine::Component, public engine::di::IInjectable {
public:
    // Authored.
    const Velto_Runeclash::Skills::SkillBookSlotConfig* _skillSlotConfig = nullptr;  // the screen's
    engine::Ref<SpellBookSlotStarsContainer> _starsContainer;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _backButton;
    engine::render::RenderTexturePtr _renderTexture;
    engine::Ref<RawCubeImage> _rawImage;
    engine::Ref<engine::ui::Image> _skillImage;
    engine::Ref<engine::ui::Image> _skillBorderImg;
    engine::Ref<engine::ui::Text> _diceName;
    engine::Ref<engine::ui::Text> _spellName;
    engine::Ref<engine::ui::Text> _stats;
    engine::Ref<engine::ui::Text> _description;
    engine::Ref<engine::GameObject> _containerCubeRaw;
    engine::Ref<engine::GameObject> _bgWithoutRaw;
    engine::Ref<engine::ui::FeedbackPlayer> _windowAnimatePlayer;

    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException naming "diceConfigsController" or "resultOwnersContainer".
    void Construct(Velto::DiceConfigsController* diceConfigsController,
                   ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer);

    // Throws ArgumentNullException("skill") for none.
    void Show(const std::shared_ptr<Velto_Runeclash::Skills::ISkill>& skill);
    void Hide();
    void ChangeInteractableBackButton(bool value);

    // Whether the die preview is shown now (the plain background otherwise).
    bool ShowsPreview() const;
    Velto_Runeclash::Skills::ISkill* Shown() const { return _skill.get(); }

    engine::Event<> CloseButtonClicked;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseButtonClicked();
    void ShowPreview(bool value);

    Velto::DiceConfigsController* _diceConfigsController = nullptr;
    engine::Ref<ResultOwnerSystem::ResultOwnersContainer> _resultOwnersContainer;
    std::shared_ptr<Velto_Runeclash::Skills::ISkill> _skill;
    engine::EventHandlerId _closeHandler = 0;
    engine::EventHandlerId _backHandler = 0;
};

}  // namespace Velto::Runeclash::UI
