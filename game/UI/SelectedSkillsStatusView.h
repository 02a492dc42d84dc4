#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/di/IInjectable.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
}
namespace Velto::Velto_Runeclash::Skills {
class ISkill;
class SelectedSkillsManager;
}  // namespace Velto::Velto_Runeclash::Skills

namespace Velto::Runeclash::UI {

// The battle screen's row of the round's selected skills: one icon per skill, in pick order. Enabled, it
// makes an icon for every skill already selected and one for each skill added while it stays on; disabled,
// it stops listening and destroys its icons, so the row is rebuilt each time the screen shows.
class SelectedSkillsStatusView final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr float kGrowTime = 0.6f;

    // Authored: where the icons go, and the icon's template (its root carries an Image).
    engine::Ref<engine::Transform> _container;
    engine::Template _template;

    // Runs Construct (the manager is complete only in the source).
    void InjectFrom(engine::di::Container& container) override;
    // Throws engine::di::ArgumentNullException naming "selectedSkillsManager" when it is missing. The manager
    // is the game scene's and outlives the view.
    void Construct(Velto::Velto_Runeclash::Skills::SelectedSkillsManager* selectedSkillsManager);

    void OnEnable() override;
    void OnDisable() override;

    // The icons made, in order.
    const std::vector<engine::Ref<engine::ui::Image>>& Icons() const { return _createdImg; }

private:
    void AddIcon(const Velto::Velto_Runeclash::Skills::ISkill& skill);
    void Unsubscribe();

    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* _selectedSkillsManager = nullptr;
    std::vector<engine::Ref<engine::ui::Image>> _createdImg;
    engine::EventHandlerId _addedHandler = 0;
    bool _subscribed = false;
};

}  // namespace Velto::Runeclash::UI
