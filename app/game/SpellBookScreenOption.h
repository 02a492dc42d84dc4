#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Ref.h"

namespace engine::di {
class Container;
}
namespace Velto::Runeclash::UI {
class SpellBookPanel;
class SpellBookSlotCreator;
class SpellBookSlotFactory;
}  // namespace Velto::Runeclash::UI

namespace runeclash {

// The designer option that shows the spell book at start, for checks in a window before the lobby's tab bar
// reaches it: the book is built from its template over the game scene's services (with its slot factory and
// creator in a scope of their own) on a canvas above every other screen, without a free-skill timer.
class SpellBookScreenOption {
public:
    SpellBookScreenOption();
    ~SpellBookScreenOption();

    // Builds and shows the book once; later calls do nothing. Throws what the build throws (a broken
    // spell_book.json names its field).
    void Open(engine::di::Container& scene, const std::filesystem::path& assetsDir);
    bool IsOpen() const { return _scope != nullptr; }

private:
    std::unique_ptr<Velto::Runeclash::UI::SpellBookSlotFactory> _factory;
    std::unique_ptr<Velto::Runeclash::UI::SpellBookSlotCreator> _creator;
    std::unique_ptr<engine::di::Container> _scope;
    engine::Ref<Velto::Runeclash::UI::SpellBookPanel> _panel;
};

}  // namespace runeclash
