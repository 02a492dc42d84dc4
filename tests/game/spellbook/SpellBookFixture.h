#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/ResultOwnerSystem/ResultOwnersContainer.h"
#include "game/Templates/SpellBookLayout.h"
#include "game/Templates/SpellBookPanelTemplateBuilder.h"
#include "game/UI/SpellBook/BuyRandomSpellButton.h"
#include "game/UI/SpellBook/IFreeSkillTimer.h"
#include "game/UI/SpellBook/OpenSkillPanel.h"
#include "game/UI/SpellBook/SpellBookHelpPanel.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/SpellBook/SpellBookSlot.h"
#include "game/UI/SpellBook/SpellBookSlotCreator.h"
#include "game/UI/SpellBook/SpellBookSlotFactory.h"
#include "game/UI/SpellBook/SpellBookSpellInfo.h"
#include "game/skills/OwnershipFixture.h"

namespace spellbook_test {

using namespace Velto::Velto_Runeclash::Skills;
using skills_test::SkillEntry;
using Velto::Runeclash::UI::BuyRandomSpellButton;
using Velto::Runeclash::UI::IFreeSkillTimer;
using Velto::Runeclash::UI::OpenSkillPanel;
using Velto::Runeclash::UI::SpellBookHelpPanel;
using Velto::Runeclash::UI::SpellBookPanel;
using Velto::Runeclash::UI::SpellBookSlot;
using Velto::Runeclash::UI::SpellBookSpellInfo;

// Gems that announce every change, as the game's adapter does.
class BookGems : public ICurrency {
public:
    engine::Event<>& ValueUpdatedEvent() override { return _updated; }
    int Get() override { return amount; }
    bool Have(int value) override { return amount >= value; }
    // The amount changes before the event is raised, so a handler that calls Get sees the new
    // value. Reduce and Set keep the same order.
    void Add(int value) override {
        amount += value;
        _updated.Invoke();
    }
    // There is no lower limit here: reducing 3 by 5 leaves -2.
    void Reduce(int value) override {
        amount -= value;
        _updated.Invoke();
    }
    void Set(int value) {
        amount = value;
        _updated.Invoke();
    }

    // Writing to this directly changes the balance without an event; Set does both.
    int amount = 0;

private:
    engine::Event<> _updated;
};

// A free-skill timer the test sets ready or not.
class TestTimer : public IFreeSkillTimer {
public:
    bool IsReady() const override { return ready; }
    // Uses up the free skill and counts it in taken, so a test can tell a free purchase from a
    // paid one. It does not look at whether the timer was ready.
    void Take() override {
        ready = false;
        ++taken;
        _changed.Invoke();
    }
    engine::Event<>& ReadyChangedEvent() override { return _changed; }
    void SetReady(bool value) {
        ready = value;
        _changed.Invoke();
    }

    bool ready = true;
    int taken = 0;

private:
    engine::Event<> _changed;
};

// The spell book built through its template over a catalogue of the test's own (the ownership services in
// memory, the booted game's dice and board), injected from a scope of those services over the game scene's,
// on a canvas of its own above the game's screens. Every skill has one stat, "Hits for <(#)>" with the values
// 10, 20, 30, 40, 50, and is named "Skill<type number>".
class SpellBookFixture : public skills_test::OwnershipFixture {
protected:
    // The press and the release carry the same pointer id, which makes them one click for the
    // event system.
    static constexpr int kPointer = 7;

    void SetUp() override {
        // The size is set before the base set-up and equals the reference size of the test canvas,
        // so one canvas unit is one pixel.
        world().Extension<engine::render::RenderSystem>().SetScreenSize({1080, 1920});
        OwnershipFixture::SetUp();
        dice.owned = {1, 2, 3, 4};  // every shipped colour: blue, green, purple, yellow
    }
    void TearDown() override {
        // The panel is null when a test never made a book. Otherwise it is destroyed and a step
        // run while its services are still alive, so its clean-up can reach them; the scope and
        // then the base services go after it.
        if (panel != nullptr) {
            engine::Object::Destroy(&panel->gameObject());
        }
        Step();
        scope.reset();
        OwnershipFixture::TearDown();
    }

    // The catalogue (saved entries open skills at their levels), the scripted draw order, then the book.
    void MakeBook(const std::vector<SkillEntry>& entries, std::vector<SkillSaveData> saved = {},
                  Velto::DiceConfigsController* diceConfigs = nullptr) {
        // This comes first because it creates the skills, their configurations and the ownership
        // services that everything below refers to.
        Make(entries, std::move(saved));
        for (const auto& config : configs) {
            config->SetStats({StatDescriptionData{StatsType::Damage,
                                                  {1.0f, 0.0f, 0.0f, 1.0f},
                                                  "Hits for <(#)>",
                                                  "",
                                                  {10.0f, 20.0f, 30.0f, 40.0f, 50.0f}}});
            config->SetIcons("Icon/star", "Icon/gem", "");
        }
        // Each rarity from 0 to 4 gets the same chance, so none is favoured. The order starts
        // empty and is filled through NextDraws.
        std::vector<RarityDropChance> chances{{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 1.0f}};
        order = RandomSkillOrderConfig({}, chances);
        // The buyer spends bookGems, the same object the scope below offers as the currency. A
        // purchase therefore changes the balance that the panel shows and the test reads.
        buyer = std::make_unique<SkillBuyer>(&bookGems, randomizer.get(), open.get(), costGetter.get(),
                                             counter.get());
        factory = std::make_unique<Velto::Runeclash::UI::SpellBookSlotFactory>(
            SpellBookPanelTemplateBuilder::SlotTemplate());
        creator = std::make_unique<Velto::Runeclash::UI::SpellBookSlotCreator>(registry.get(), factory.get());
        // A test may bring its own dice configurations; without them the booted scene's are used.
        Velto::DiceConfigsController* configsForInfo =
            diceConfigs != nullptr ? diceConfigs : &SceneService<Velto::DiceConfigsController>();
        // The child scope answers with the instances registered here and leaves the rest to the
        // game scene. They are registered by reference and belong to the fixture, so they must
        // outlive the scope.
        scope = _app.GameSceneContainer()->CreateChild([&](engine::di::ContainerBuilder& b) {
            b.RegisterInstanceAs<BookGems, ICurrency>(bookGems);
            b.RegisterInstance(*registry);
            b.RegisterInstance(*open);
            b.RegisterInstance(*levels);
            b.RegisterInstance(*buyer);
            b.RegisterInstance(*randomizer);
            b.RegisterInstance(*counter);
            b.RegisterInstance(*costGetter);
            b.RegisterInstance(*creator);
            b.RegisterInstance(*configsForInfo);
        });
        engine::ui::Canvas& canvas =
            engine::ui::UiFactory::CreateCanvas("SpellBookTestCanvas", {1080.0f, 1920.0f}, 50);
        layout = SpellBookLayout::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
        // Instantiating through the scope gives the components of the panel their dependencies
        // from it.
        engine::GameObject& root = scope->InstantiateTemplate(
            SpellBookPanelTemplateBuilder::Build(layout).get(), &canvas.transform());
        panel = root.GetComponent<SpellBookPanel>();
        // The timer is not registered in the scope, so it is handed over here, before the first
        // frame of the panel.
        panel->Init(&timer);
        Step();
    }

    void ShowBook() {
        panel->Show();
        Step();
    }
    void HideBook() {
        panel->Hide();
        Step();
    }

    // Sets the next purchases' draws: the scripted order, so a purchase brings these skills in turn.
    void NextDraws(const std::vector<SkillType>& types) {
        SetOrder(types, {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {3, 1.0f}, {4, 1.0f}});
    }

    // These four reach into the panel's fields without a null check, so they are valid only after
    // MakeBook.
    OpenSkillPanel& OpenPanel() { return *panel->_openSkillPanel.Get(); }
    SpellBookSpellInfo& Info() { return *panel->_infoPanel.Get(); }
    BuyRandomSpellButton& Buy() { return *panel->_buyButton.Get(); }
    SpellBookHelpPanel& Help() { return *panel->_helpPanel.Get(); }

    // The slot of that skill among the shown ones.
    SpellBookSlot& SlotOf(SkillType type) {
        // Slots are matched by the identity of the skill object, not by type number, so a slot
        // holding a copy would not be found. A missing slot throws with the type number, which
        // ends the test with a clear message.
        const ISkill* skill = Skill(type).get();
        for (SpellBookSlot* slot : panel->CreatedSlots()) {
            if (slot->Skill() == skill) {
                return *slot;
            }
        }
        throw std::runtime_error("no slot of skill " + std::to_string(static_cast<int>(type)));
    }
    int GridIndexOf(const SpellBookSlot& slot) {
        // Gives the place of the slot in the grid, counted from 0, or -1 when the slot is not in
        // the grid.
        const auto grid = panel->GridSlots();
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (grid[i] == &slot) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Searches depth first, the object itself before its children, and stops at the first match.
    // If a name occurs more than once, the one earliest in child order is returned.
    static engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
        if (root.name() == name) {
            return &root;
        }
        for (int i = 0; i < root.transform().childCount(); ++i) {
            if (engine::GameObject* found = FindNamed(root.transform().GetChild(i).gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    engine::GameObject& Named(const std::string& name) {
        // The search begins at the panel, so objects of the game's own screens with the same name
        // are not picked up.
        engine::GameObject* found = FindNamed(panel->gameObject(), name);
        if (found == nullptr) {
            throw std::runtime_error("no object " + name + " in the spell book");
        }
        return *found;
    }

    // A press and release at the centre of the object's rectangle on screen, then a frame.
    void Press(engine::GameObject& object) {
        // The layout is brought up to date first, since a change made after the last frame could
        // leave the rectangle at its old place and the press would miss.
        engine::ui::UiSystem::Current().UpdateLayout();
        const engine::render::Rect rect = engine::ui::RectTransform::Of(object).screenRect();
        // A rectangle at x 100 with a width of 200 is pressed at x 200. The events carry just this
        // point and the pointer id, so what they hit is left to the event system.
        const glm::vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        auto& events = engine::ui::EventSystem::Current();
        events.PointerDown(centre, kPointer);
        events.PointerUp(centre, kPointer);
        Step();
    }
    void Press(const std::string& name) { Press(Named(name)); }

    BookGems bookGems;
    TestTimer timer;
    SpellBookLayout layout;
    std::unique_ptr<Velto::Runeclash::UI::SpellBookSlotFactory> factory;
    std::unique_ptr<Velto::Runeclash::UI::SpellBookSlotCreator> creator;
    // Declared after the slot factory and creator it refers to, so that destruction in reverse
    // order also drops the scope first.
    std::unique_ptr<engine::di::Container> scope;
    // Null until MakeBook has run; tear-down relies on that to know whether there is a panel to
    // destroy.
    SpellBookPanel* panel = nullptr;
};

}  // namespace spellbook_test
