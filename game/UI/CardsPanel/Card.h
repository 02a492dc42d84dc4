#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/Upgrades/DiceUpgradeConfigBase.h"
#include "game/Skills/SkillBookSlotConfig.h"
#include "game/UI/CardsPanel/CardAnimator.h"
#include "game/UI/CardsPanel/CardRareElmentsViewer.h"
#include "game/UI/CardsPanel/StatsViewers/CardStatsViewer.h"
#include "game/UI/Element/RawCubeImage.h"

namespace CoreTutorial {
class ClickStep;
}
namespace Velto {
class DiceConfigsController;
}
namespace Velto::Runeclash::Data {
class DiceConfig;
class PlayerSave;
}  // namespace Velto::Runeclash::Data
namespace ResultOwnerSystem {
class ResultOwnersContainer;
}

namespace Velto::Runeclash::UI {

// One card slot of the card panel: shows one upgrade card (title, background of the die's colour or of the
// skill's category, the body of its kind, the die preview) and raises ButtonClicked when pressed.
class Card final : public engine::Component {
public:
    // Authored.
    const Velto_Runeclash::Skills::SkillBookSlotConfig* _slotConfig = nullptr;  // the panel's, outlives it
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _tittle;
    engine::Ref<engine::GameObject> _uIParticle;  // the pick effect
    std::string _effectClip;                      // the pick sound
    engine::Ref<engine::GameObject> _view;
    engine::Ref<engine::ui::Image> _back;
    std::vector<engine::Ref<CardStatsViewer>> _cardStatsViewers;  // one per UpgradeType
    engine::Ref<RawCubeImage> _rawImage;
    engine::render::RenderTexturePtr _renderTexture;
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayerCanvasGroup;
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayerScale;  // its canvas-group fade fades the card in

    // Tutorial hooks (the spell-book tutorial points at the card).
    engine::Ref<CoreTutorial::ClickStep> ClickStep;
    engine::Ref<engine::Transform> StartTutorialTransform;
    engine::Ref<engine::Transform> TargetTutorialTransform;

    engine::Event<Card&> ButtonClicked;

    // Builds the animator (pick effect off), finds the effects viewer, hands the profile and board to the
    // bodies and binds the button. Any collaborator may be none. Again on the same card: nothing.
    void Init(Velto::DiceConfigsController* diceConfigsController, Data::PlayerSave* playerSave,
              ResultOwnerSystem::ResultOwnersContainer* board);
    void Show(std::shared_ptr<Velto::DiceUpgradeConfigBase> upgrade, const glm::vec3& scale,
              bool isAnimateShow);
    void SetInteractable(bool value);
    void Hide();
    void HideCardEffects();
    void PlayPickAnimation(std::function<void()> callback, float delay);

    const std::shared_ptr<Velto::DiceUpgradeConfigBase>& CurrentUpgrade() const { return _currentUpgrade; }
    const std::shared_ptr<Data::DiceConfig>& CurrentDiceConfig() const { return _currentDiceConfig; }
    const glm::vec3& Scale() const { return _scale; }
    // The body shown now; none before a Show.
    CardStatsViewer* ActiveBody() const;
    bool IsAnimating() const { return _animator.has_value() && _animator->IsPlaying(); }
    // The canvas-group fade of the scale player is still running.
    bool IsFeedbackPlaying() const;

    void OnDestroy() override;

private:
    void FadeFromTo(float from, float to);

    Velto::DiceConfigsController* _diceConfigsController = nullptr;
    ResultOwnerSystem::ResultOwnersContainer* _board = nullptr;
    std::shared_ptr<Velto::DiceUpgradeConfigBase> _currentUpgrade;
    std::shared_ptr<Data::DiceConfig> _currentDiceConfig;
    glm::vec3 _scale{1.0f};
    std::optional<CardAnimator> _animator;
    std::vector<engine::ui::CanvasGroupFeedback*> _scaleFades;
    engine::Ref<CardRareElmentsViewer> _rareElementsViewer;
    engine::EventHandlerId _clickHandler = 0;
    bool _initialized = false;
};

}  // namespace Velto::Runeclash::UI
