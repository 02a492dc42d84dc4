/*
 * Fills and opens a window about one skill, and closes it again. Construct supplies the dice
 * configurations and the board that renders a die; Show then picks a die for the skill's category,
 * fills the widgets and switches the window on. Both buttons lead to OnCloseButtonClicked, which
 * tells listeners, clears the rendered die and forgets the skill before hiding. The button
 * listeners live only while the component is enabled. Widgets are authored references, and one
 * that is missing is passed over.
 */
#include "game/UI/SpellBook/SpellBookSpellInfo.h"

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Skills/SkillCategoryTypeEqualDiceType.h"

namespace Velto::Runeclash::UI {

namespace {

using Velto::Runeclash::Data::TypeDice;
using Velto::Velto_Runeclash::Skills::SkillCategoryType;

}  // namespace

void SpellBookSpellInfo::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

// Both arguments are checked before either is stored, so a throw leaves the earlier pair in place.
void SpellBookSpellInfo::Construct(Velto::DiceConfigsController* diceConfigsController,
                                   ResultOwnerSystem::ResultOwnersContainer* resultOwnersContainer) {
    if (diceConfigsController == nullptr) {
        throw engine::di::ArgumentNullException("diceConfigsController");
    }
    if (resultOwnersContainer == nullptr) {
        throw engine::di::ArgumentNullException("resultOwnersContainer");
    }
    _diceConfigsController = diceConfigsController;
    _resultOwnersContainer = resultOwnersContainer;
}

// The picture, the die's name and their container go on together while the plain background takes
// the opposite state, so the two looks never show at once.
void SpellBookSpellInfo::ShowPreview(bool value) {
    if (RawCubeImage* raw = _rawImage.Get()) {
        raw->gameObject().SetActive(value);
    }
    if (engine::ui::Text* name = _diceName.Get()) {
        name->gameObject().SetActive(value);
    }
    if (engine::GameObject* container = _containerCubeRaw.Get()) {
        container->SetActive(value);
    }
    if (engine::GameObject* plain = _bgWithoutRaw.Get()) {
        plain->SetActive(!value);
    }
}

// Reads the container's own active flag rather than a stored value; without a container the answer
// is false, even if the picture itself was switched on.
bool SpellBookSpellInfo::ShowsPreview() const {
    const engine::GameObject* container = _containerCubeRaw.Get();
    return container != nullptr && container->activeSelf();
}

// The skill is held by shared ownership, so it stays alive while Shown can return it. The window
// may already be open: a second call overwrites the fields of the first.
void SpellBookSpellInfo::Show(const std::shared_ptr<Velto_Runeclash::Skills::ISkill>& skill) {
    if (skill == nullptr) {
        throw engine::di::ArgumentNullException("skill");
    }
    _skill = skill;
    const auto& config = skill->SkillConfig();
    const SkillCategoryType category = config.SpellCategoryType();

    // The preview only for a category with a colour that some die has.
    std::shared_ptr<Velto::Runeclash::Data::DiceConfig> die;
    const TypeDice colour =
        Velto_Runeclash::Skills::SkillCategoryTypeEqualDiceType::GetEqualTypeDice(category);
    // A General skill is refused by name, whatever colour the lookup gave for it. The die stays
    // null when any of these tests fails, and that null alone selects the plain background below.
    if (category != SkillCategoryType::General && colour != TypeDice::noUse &&
        _diceConfigsController != nullptr) {
        die = _diceConfigsController->GetDiceConfigByType(colour);
    }
    ShowPreview(die != nullptr);
    if (die != nullptr) {
        if (engine::ui::Text* name = _diceName.Get()) {
            name->SetText(std::string(Data::TypeDiceName(colour)) + " Dice");
        }
        ResultOwnerSystem::ResultOwnersContainer* board = _resultOwnersContainer.Get();
        RawCubeImage* raw = _rawImage.Get();
        // Rendering needs both the board and the picture. If one is gone, the preview area and the
        // die's name still show, since ShowPreview has already run.
        if (board != nullptr && raw != nullptr) {
            board->ShowRawCube(*die, *raw, _renderTexture, nullptr);
        }
    }

    if (engine::ui::Image* icon = _skillImage.Get()) {
        icon->SetSprite(config.CircleIcon());
    }
    if (engine::ui::Image* border = _skillBorderImg.Get(); border != nullptr && _skillSlotConfig != nullptr) {
        border->SetSprite(_skillSlotConfig->GetSprites(category).CircleBorder);
    }
    if (engine::ui::Text* name = _spellName.Get()) {
        name->SetText(config.SpellName());
    }
    if (engine::ui::Text* description = _description.Get()) {
        description->SetText(config.Description());
    }
    if (SpellBookSlotStarsContainer* stars = _starsContainer.Get()) {
        stars->SetCount(skill->Level(), false);
    }
    if (engine::ui::Text* stats = _stats.Get()) {
        std::string text;
        for (const auto& stat : config.GetStats()) {
            // Levels count from 1 but the stat is asked by a 0-based index: a skill at level 3
            // asks for index 2. Each stat ends with a line break, the last one included.
            text += stat.GetDescription(skill->Level() - 1, false, true) + "\n";
        }
        stats->SetText(text);
    }
    // Switched on only after every field is filled, so the window does not open with the previous
    // skill's contents; the opening feedback plays after that.
    gameObject().SetActive(true);
    if (engine::ui::FeedbackPlayer* feedback = _windowAnimatePlayer.Get()) {
        feedback->Play();
    }
}

void SpellBookSpellInfo::Hide() {
    gameObject().SetActive(false);
}

void SpellBookSpellInfo::ChangeInteractableBackButton(bool value) {
    if (engine::ui::Button* back = _backButton.Get()) {
        back->SetInteractable(value);
    }
}

void SpellBookSpellInfo::OnCloseButtonClicked() {
    // Listeners run first, while Shown still returns the skill being closed. Clearing _skill
    // before this call would leave them with null.
    CloseButtonClicked.Invoke();
    if (engine::ui::FeedbackPlayer* feedback = _windowAnimatePlayer.Get()) {
        feedback->Stop();
    }
    if (ResultOwnerSystem::ResultOwnersContainer* board = _resultOwnersContainer.Get()) {
        board->HideRawCubes();
    }
    _skill = nullptr;
    Hide();
}

void SpellBookSpellInfo::OnEnable() {
    // A handler id of 0 means not attached. The check keeps a repeated enable from adding a second
    // listener, which would run the close steps twice for one press.
    if (engine::ui::Button* close = _closeButton.Get(); close != nullptr && _closeHandler == 0) {
        _closeHandler = close->onClick().AddListener([this] { OnCloseButtonClicked(); });
    }
    if (engine::ui::Button* back = _backButton.Get(); back != nullptr && _backHandler == 0) {
        _backHandler = back->onClick().AddListener([this] { OnCloseButtonClicked(); });
    }
}

void SpellBookSpellInfo::OnDisable() {
    if (engine::ui::Button* close = _closeButton.Get()) {
        close->onClick().RemoveListener(_closeHandler);
    }
    if (engine::ui::Button* back = _backButton.Get()) {
        back->onClick().RemoveListener(_backHandler);
    }
    // Back to 0 so that the next OnEnable attaches again; with the old ids kept, the buttons would
    // be dead when the window reopens.
    _closeHandler = _backHandler = 0;
}

}  // namespace Velto::Runeclash::UI
