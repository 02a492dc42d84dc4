/*
 * Writes text lines saying where the visible parts of the end-reward screen are. Each line names
 * its part, with an index for tokens and a currency for counters, then gives left, top, width and
 * height in rounded pixels, followed by any extra values. Interface elements are measured by rect,
 * and the chest, tokens and die by model, which projects them through the models camera. Nothing
 * is written unless the panel is shown and active.
 */
#include "game/UI/EndReward/EndRewardReport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/Saves/Data/TypeResourceJson.h"
#include "game/Templates/EndRewardTemplateBuilder.h"
#include "game/UI/EndReward/BattleEndRewardPanel.h"
#include "game/UI/EndReward/CurrencyView.h"
#include "game/UI/EndReward/ElementRotator.h"
#include "game/UI/EndReward/ExpirienceObject.h"
#include "game/UI/EndReward/KeyLockElement.h"
#include "game/UI/EndReward/RewardAnimator.h"
#include "game/UI/EndReward/RewardCubeAnimator.h"
#include "game/UI/UIHandler.h"

namespace Velto::Runeclash::UI {

void EndRewardReport::Print(std::ostream& out, engine::World& world) {
    auto* handler = world.Scenes().FindObjectOfType<UIHandler>();
    auto* ui = world.TryExtension<engine::ui::UiSystem>();
    if (handler == nullptr || ui == nullptr) {
        return;
    }
    BattleEndRewardPanel* panel = handler->GetPanel<BattleEndRewardPanel>();
    if (panel == nullptr || !panel->IsShown() || !panel->gameObject().activeInHierarchy()) {
        return;
    }
    // Has to come before the rectangles are read, so that they reflect the current layout.
    ui->UpdateLayout();
    const glm::vec2 screen = ui->screenSize();
    // Turns a box measured from the bottom of the screen into one measured from the top: on a
    // screen 1080 high, a box with y 100 and height 50 has yMax 150 and is printed with top 930.
    const auto rect = [&](engine::GameObject& object) {
        const engine::render::Rect box = engine::ui::RectTransform::Of(object).screenRect();
        out << std::lround(box.x) << " " << std::lround(screen.y - box.yMax()) << " "
            << std::lround(box.width) << " " << std::lround(box.height);
    };
    // A model of the given half size at its centre, as the models camera draws it.
    // Found by name: the chest's camera is the main one while the end reward shows.
    engine::render::Camera* camera = nullptr;
    // If no camera has the name, the pointer stays null and the die, chest and token lines are
    // left out.
    for (engine::render::Camera* c : world.Scenes().FindObjectsOfType<engine::render::Camera>()) {
        if (c->gameObject().name() == EndRewardTemplateBuilder::kModelsCameraName) {
            camera = c;
        }
    }
    // Callers must have checked camera. The radius is the pixel distance between the centre and a
    // point half a model's width to the camera's right: with these at x 500 and 540, it is 40 and
    // the box is 80 square, starting at x 460. The minimum radius of 1 keeps a tiny or distant
    // model at least 2 pixels wide.
    const auto model = [&](engine::Transform& t, float half) {
        const glm::vec3 centre = t.position();
        const glm::vec3 at = camera->WorldToScreenPoint(centre);
        const glm::vec3 side = camera->WorldToScreenPoint(centre + camera->transform().right() * half);
        const float r = std::max(1.0f, std::abs(side.x - at.x));
        const float top = static_cast<float>(camera->pixelHeight()) - at.y;
        out << std::lround(at.x - r) << " " << std::lround(top - r) << " " << std::lround(2.0f * r) << " "
            << std::lround(2.0f * r);
    };

    if (KeyLockElement* key = panel->_keyLockElement.Get(); key != nullptr && key->Active()) {
        out << "endreward key ";
        rect(key->gameObject());
        out << " ratio " << key->Ratio() << "\n";
        // The handle is reported only along with an active lock, since it is nested in that
        // branch.
        if (engine::Transform* handle = key->_key.Get()) {
            out << "endreward keyhandle ";
            rect(handle->gameObject());
            out << "\n";
        }
    }
    if (RewardCubeAnimator* cube = panel->_rewardCubeAnimator.Get()) {
        if (engine::ui::Image* fade = cube->_fadePanel.Get();
            fade != nullptr && fade->gameObject().activeInHierarchy()) {
            out << "endreward fade ";
            rect(fade->gameObject());
            out << " alpha " << fade->color().a << "\n";
        }
        ElementRotator* die = cube->CurrentRotator();
        if (camera != nullptr && die != nullptr && die->gameObject().activeInHierarchy()) {
            out << "endreward die ";
            // Half the world x scale treats the die as one unit wide before scaling; only x is
            // read, so the box assumes an even scale. The chest below uses the whole scale, as a
            // model two units wide.
            model(die->transform(), 0.5f * die->transform().lossyScale().x);
            out << "\n";
        }
    }
    if (RewardAnimator* chest = panel->_rewardAnimator.Get(); camera != nullptr && chest != nullptr) {
        if (engine::Transform* body = chest->_chestModel.Get();
            body != nullptr && body->gameObject().activeInHierarchy()) {
            out << "endreward chest ";
            model(*body, 1.0f * body->lossyScale().x);
            out << " index " << chest->ChestIndex() << "\n";
        }
        // Counts skipped entries too, so a token keeps the same index after others before it have
        // gone inactive.
        int i = 0;
        for (const auto& token : chest->AnimatedObjects()) {
            if (ExpirienceObject* t = token.Get(); t != nullptr && t->gameObject().activeInHierarchy()) {
                out << "endreward token " << i << " ";
                model(t->transform(), 0.5f * t->transform().lossyScale().x);
                out << "\n";
            }
            ++i;
        }
    }
    for (const auto& base : panel->_currencyViews) {
        // Empty references and counters of other kinds both give null here and are passed over.
        auto* view = dynamic_cast<CurrencyView*>(base.Get());
        if (view == nullptr || !view->gameObject().activeInHierarchy()) {
            continue;
        }
        out << "endreward counter " << Saves::Data::TypeResourceJson::Name(view->_typeResource) << " ";
        rect(view->gameObject());
        // Reports the text actually on display, which can trail the real amount while tokens fly;
        // a dash stands for a counter without a text.
        out << " text " << (view->_expCountText ? view->_expCountText->text() : std::string("-")) << "\n";
    }
}

}  // namespace Velto::Runeclash::UI
