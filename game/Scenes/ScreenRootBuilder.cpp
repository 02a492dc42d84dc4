#include "game/Scenes/ScreenRootBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderMode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Templates/BattleHudTemplateBuilder.h"
#include "game/Templates/CardsPanelTemplateBuilder.h"
#include "game/Templates/RevivePanelTemplateBuilder.h"
#include "game/Templates/RoundEndPanelTemplateBuilder.h"
#include "game/Templates/ShellTemplateBuilder.h"
#include "game/Templates/SpellBookPanelTemplateBuilder.h"
#include "game/Templates/TutorialTemplateBuilder.h"
#include "game/UI/BattleRoundPanel.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedButton.h"
#include "game/UI/Element/SpeedContoller/BattleSpeedController.h"
#include "game/UI/HealthBar/BattleCanvasSeam.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/RevivePanel.h"
#include "game/UI/SpellBook/SpellBookPanel.h"
#include "game/UI/UIHandler.h"

engine::GameObject& ScreenRootBuilder::Build(const CardsPanelLayout& layout, const std::string& pickClip,
                                             const SpellBookLayout& spellBookLayout,
                                             const EraScreensLayout& eraScreensLayout, bool tabScreens) {
    using namespace engine::ui;
    engine::GameObject& root = engine::GameObject::Create(kRootName);
    auto& handler = root.AddComponent<Velto::Runeclash::UI::UIHandler>();

    Canvas& overlay = UiFactory::CreateCanvas(kOverlayCanvasName, {1080.0f, 1920.0f}, 10);
    overlay.transform().SetParent(&root.transform(), false);

    Canvas& cameraCanvas = UiFactory::CreateCanvas(kCameraCanvasName, {1080.0f, 1920.0f}, 0);
    cameraCanvas.transform().SetParent(&root.transform(), false);
    cameraCanvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    cameraCanvas.SetWorldCamera(engine::render::Camera::main());
    cameraCanvas.SetPlaneDistance(Velto::Runeclash::UI::BasePanel::kDefaultDistance);

    // The battle screen, under the card panel and the bars.
    auto& battle = engine::Instantiate(BattleHudTemplateBuilder::Build(), &cameraCanvas.transform());

    auto& cards =
        engine::Instantiate(CardsPanelTemplateBuilder::Build(layout, pickClip), &cameraCanvas.transform());
    battle._cardsPanel = &cards;

    // The battle canvas is the screen shell's to give; until it does, the bars hang on the camera canvas.
    handler._healthBarsContainer = &BattleCanvasSeam::Attach(cameraCanvas);
    BattleHudTemplateBuilder::LinkHealthBars(battle, *handler._healthBarsContainer, cameraCanvas);

    handler._panels.emplace_back(&battle);
    handler._panels.emplace_back(&cards);
    handler._panels.emplace_back(
        &engine::Instantiate(RevivePanelTemplateBuilder::Build(), &cameraCanvas.transform()));

    // The lobby, the round-end screens, the tab screens, the tab bar and the settings button.
    engine::GameObject& shell = engine::Instantiate(ShellTemplateBuilder::Build(eraScreensLayout, tabScreens),
                                                    &cameraCanvas.transform());
    // The spell book sits among the shell's screens, under the tab bar: before the upgrade screen, or where
    // that would be, before the win screen.
    auto& book = SpellBookPanelTemplateBuilder::BuildUnder(shell.transform(), spellBookLayout);
    engine::Transform* next = shell.transform().Find(ShellTemplateBuilder::kUpgradeName);
    if (next == nullptr) {
        next = shell.transform().Find(RoundEndPanelTemplateBuilder::kWinName);
    }
    if (next != nullptr) {
        book.transform().SetSiblingIndex(next->GetSiblingIndex());
    }
    handler._spellBookPanel = &book;
    ShellTemplateBuilder::Link(shell, handler);
    // The tutorials over every screen.
    TutorialTemplateBuilder::BuildTutorials(cameraCanvas.transform(), handler, cards);
    return root;
}
