/*
 * Builds the spell book's panel from its template in a child scope of the game scene's container
 * and shows it on a canvas of its own. The scope adds the slot factory and creator to the scene's
 * services, so the panel can be injected with them. The scope also serves as the mark that the
 * book is open.
 */
#include "app/game/SpellBookScreenOption.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/Skills/SkillManager.h"
#include "game/Templates/SpellBookLayout.h"
#include "game/Templates/SpellBookPanelTemplateBuilder.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/SpellBook/SpellBookSlotCreator.h"
#include "game/UI/SpellBook/SpellBookSlotFactory.h"

namespace runeclash {

namespace {
// Above the screen root's overlay canvas.
constexpr int kSortingOrder = 40;
}  // namespace

// Defined here, where the types the header only declares are complete, as the unique_ptr members
// need.
SpellBookScreenOption::SpellBookScreenOption() = default;
SpellBookScreenOption::~SpellBookScreenOption() = default;

void SpellBookScreenOption::Open(engine::di::Container& scene, const std::filesystem::path& assetsDir) {
    if (_scope != nullptr) {
        return;
    }
    using namespace Velto::Runeclash::UI;
    const SpellBookLayout layout = SpellBookLayout::LoadFromAssets(assetsDir);
    _factory = std::make_unique<SpellBookSlotFactory>(SpellBookPanelTemplateBuilder::SlotTemplate());
    // The creator keeps a raw factory pointer; the members' order destroys the scope first, then
    // the creator, then the factory.
    _creator = std::make_unique<SpellBookSlotCreator>(
        &scene.Resolve<Velto::Velto_Runeclash::Skills::SkillManager>(), _factory.get());
    _scope = scene.CreateChild([this](engine::di::ContainerBuilder& builder) {
        builder.RegisterInstance(*_factory);
        builder.RegisterInstance(*_creator);
    });
    engine::ui::Canvas& canvas =
        engine::ui::UiFactory::CreateCanvas("SpellBookCanvas", {1080.0f, 1920.0f}, kSortingOrder);
    engine::GameObject& root =
        _scope->InstantiateTemplate(SpellBookPanelTemplateBuilder::Build(layout).get(), &canvas.transform());
    SpellBookPanel* panel = root.GetComponent<SpellBookPanel>();
    panel->Init(nullptr);
    panel->Show();
    _panel = panel;
}

}  // namespace runeclash
