#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

// The objects shown together as one page of the help panel.
struct HelpPanelPageData {
    std::vector<engine::Ref<engine::GameObject>> Objects;
};

// The spell book's paged help. It opens on the first page; next walks the pages and, past the last one,
// closes the panel and raises TutorialCompleted. The next button reads _nextButtonLastPageText on the last
// page and its authored label on the others.
class SpellBookHelpPanel final : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Button> _nextButton;
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Text> _nextButtonText;
    std::string _nextButtonPageText = "NEXT";
    std::string _nextButtonLastPageText = "GOT IT";
    std::vector<HelpPanelPageData> _pages;

    void Show();
    void Hide();
    void NextPage();
    // p clamped to the pages.
    void SetPage(int page);
    void ChangeVisibleCloseButton(bool value);
    void UpdateNextPageButtonInfo();

    int CurrentPage() const { return _currentPage; }

    engine::Event<> TutorialCompleted;

    void OnEnable() override;
    void OnDisable() override;

private:
    int _currentPage = 0;
    engine::EventHandlerId _nextHandler = 0;
    engine::EventHandlerId _closeHandler = 0;
};

}  // namespace Velto::Runeclash::UI
