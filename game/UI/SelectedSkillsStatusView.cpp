/*
 * Ties a row of icon objects to the manager's skills through one event subscription. Construct has
 * to run before OnEnable, which does nothing without a manager. OnEnable subscribes and then fills
 * the row, and both paths end in AddIcon; OnDisable drops the subscription and destroys the images
 * recorded in _createdImg.
 */
#include "game/UI/SelectedSkillsStatusView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Skills/ISkill.h"
#include "game/Skills/SelectedSkillsManager.h"

namespace Velto::Runeclash::UI {

void SelectedSkillsStatusView::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void SelectedSkillsStatusView::Construct(
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager) {
    if (selectedSkillsManager == nullptr) {
        throw engine::di::ArgumentNullException("selectedSkillsManager");
    }
    // Must come before the pointer is overwritten: _addedHandler has to be removed from the
    // manager that issued it. The new manager is listened to from the next OnEnable.
    Unsubscribe();
    _selectedSkillsManager = selectedSkillsManager;
}

void SelectedSkillsStatusView::OnEnable() {
    if (_selectedSkillsManager == nullptr) {
        return;
    }
    _addedHandler = _selectedSkillsManager->AddedNewSkill().Add(
        [this](Velto::Velto_Runeclash::Skills::ISkill& skill) { AddIcon(skill); });
    _subscribed = true;
    for (const auto& skill : _selectedSkillsManager->GetAll()) {
        if (skill != nullptr) {
            AddIcon(*skill);
        }
    }
}

void SelectedSkillsStatusView::OnDisable() {
    Unsubscribe();
    for (const engine::Ref<engine::ui::Image>& icon : _createdImg) {
        if (engine::ui::Image* image = icon.Get()) {
            engine::Object::Destroy(&image->gameObject());
        }
    }
    _createdImg.clear();
}

void SelectedSkillsStatusView::Unsubscribe() {
    if (_subscribed && _selectedSkillsManager != nullptr) {
        _selectedSkillsManager->AddedNewSkill().Remove(_addedHandler);
    }
    // Construct and OnDisable both call this, so the flag makes a repeated call a no-op.
    _subscribed = false;
}

void SelectedSkillsStatusView::AddIcon(const Velto::Velto_Runeclash::Skills::ISkill& skill) {
    if (!_template.IsValid()) {
        return;
    }
    // Without an authored container the icons go directly under the view's own transform.
    engine::Transform* container = _container.Get();
    engine::GameObject& object =
        engine::Instantiate(_template, container != nullptr ? container : &transform());
    auto* image = object.GetComponent<engine::ui::Image>();
    if (image != nullptr) {
        image->SetSprite(skill.SkillConfig().CircleBattleStatusIcon());
    }
    object.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.transform().SetLocalScale(glm::vec3(0.0f));
    // Grows the icon from the zero scale set above to 1 in 0.6 seconds; the link ties the tween to
    // the icon object, which OnDisable may destroy halfway.
    engine::tween::ScaleTo(object.transform(), 1.0f, kGrowTime)
        .SetEase(engine::tween::Ease::InOutBack)
        .SetLink(object);
    // Activated last, when sprite, position and zero scale are set, so an inactive template's copy
    // does not appear at full size first.
    object.SetActive(true);
    _createdImg.emplace_back(image);
}

}  // namespace Velto::Runeclash::UI
