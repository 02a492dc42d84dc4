#include "game/Templates/TutorialTemplateBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/CoreTutorial/MaskItem.h"
#include "game/CoreTutorial/TutorialManager.h"

CoreTutorial::TutorialManager& TutorialTemplateBuilder::BuildRunner(engine::Transform& parent,
                                                                    const std::string& name, int steps) {
    using namespace engine::ui;
    RectTransform& root = UiFactory::CreateStretched(parent, name);
    engine::GameObject& object = root.gameObject();
    object.SetActive(false);

    Image& dimming =
        UiFactory::CreateImage(root.transform(), kDimmingName, "", {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f});
    dimming.rectTransform().Stretch();
    dimming.SetRaycastTarget(false);
    CutoutMask& cutout = dimming.gameObject().AddComponent<CutoutMask>();

    RectTransform& hole = UiFactory::CreateRect(root.transform(), kHoleName, {kHoleSize, kHoleSize});
    auto& mask = hole.gameObject().AddComponent<CoreTutorial::MaskItem>();
    mask._cutout = &cutout;
    cutout.SetHole(&hole);
    cutout.SetSprite(kHoleSprite);

    Image& hand = UiFactory::CreateImage(root.transform(), kHandName, kHandSprite, {1.0f, 1.0f, 1.0f, 0.0f},
                                         {kHandSize, kHandSize});
    // The glyph's fingertip, near the top and a little left of centre.
    hand.rectTransform().SetPivot({0.4f, 0.97f});
    hand.SetRaycastTarget(false);
    hand.gameObject().SetActive(false);

    auto& runner = object.AddComponent<CoreTutorial::TutorialManager>();
    runner._mask = &mask;
    runner._softMask = &cutout;
    runner._imagePanel = &dimming;
    runner._pointer = &hand;
    const auto count = static_cast<std::size_t>(steps > 0 ? steps : 0);
    runner._tutorialStep.resize(count);
    runner._startPositions.resize(count);
    runner._targetPositions.resize(count);
    runner._targetRotations.assign(count, glm::vec3(0.0f));
    runner._isPointerActivated.assign(count, true);
    return runner;
}
