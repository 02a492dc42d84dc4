/*
 * Keeps a growing pool of health bars and matches each to its holder by the health object's
 * address. Spawning releases a bar the health still has, then takes the first inactive bar or
 * builds one, and binds it through InitHealthBar. Every release ends in the bar's own OnDied,
 * whether asked for by health, by a bar reporting a missed target, or by a sweep over the list.
 * Towers' bars get their view from the same builder but never join the list, so the sweeps and
 * lookups here do not reach them.
 */
#include "game/UI/HealthBar/HealthBarsContainer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "game/Tower/MainTower.h"
#include "game/UI/HealthBar/HealthBar.h"
#include "game/Unit/Interfaces/IHealth.h"

namespace {

// Starts at the target itself and climbs its parents, so an anchor at any depth below the main
// tower counts. A null target gives false.
bool HasMainTowerAbove(engine::Transform* target) {
    for (engine::Transform* at = target; at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<MainTower>() != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The returned reference outlives later growth of the list, because the vector holds Refs and not
// the bars themselves.
HealthBar& HealthBarsContainer::SpawnHealthBar(engine::Transform* target, std::shared_ptr<IHealth> health,
                                               const glm::vec2& size, const engine::render::Color& color,
                                               bool isValueShowed) {
    // Checked before anything is released or activated, so a refused call leaves the pool as it
    // was.
    if (!health) {
        throw std::invalid_argument("HealthBarsContainer::SpawnHealthBar: no health to bind");
    }
    // Comes before the search, so the bar released here can be the very one picked up below.
    DestroyHealthBar(health.get());
    for (const auto& ref : _healthBars) {
        HealthBar* bar = ref.Get();
        if (bar != nullptr && !bar->gameObject().activeSelf()) {
            // Activating takes the bar out of the free set. `health` is moved only on this path,
            // which returns at once, so it is still intact for a new bar when no free one is
            // found.
            bar->gameObject().SetActive(true);
            InitHealthBar(*bar, target, std::move(health), size, color, isValueShowed);
            return *bar;
        }
    }
    HealthBar& bar = CreateBar();
    InitHealthBar(bar, target, std::move(health), size, color, isValueShowed);
    // Subscribed once, when the bar is made: a reused bar keeps this handler, and adding it on
    // reuse would call the container twice for one miss. A Ref is captured instead of `this`, so a
    // bar that outlives the container finds nothing to call.
    engine::Ref<HealthBarsContainer> self(this);
    bar.TargetMissed().Add([self](HealthBar& missed) {
        if (HealthBarsContainer* container = self.Get()) {
            container->OnTargetMissed(missed);
        }
    });
    _healthBars.emplace_back(&bar);
    return bar;
}

void HealthBarsContainer::InitHealthBar(HealthBar& healthBar, engine::Transform* target,
                                        std::shared_ptr<IHealth> health, const glm::vec2& size,
                                        const engine::render::Color& color, bool isValueShowed) {
    // Set before Init on every binding, so a reused bar also gets the container's current canvas
    // and player.
    healthBar.SetCanvas(_canvas.Get());
    healthBar._playerIncrease = _playerIncrease;
    healthBar.Init(CanvasSize(), target, size, std::move(health), color, isValueShowed);
    if (HasMainTowerAbove(target)) {
        healthBar.UnFade();
    }
}

void HealthBarsContainer::DestroyHealthBar(const IHealth* health) {
    if (HealthBar* bar = BarOf(health)) {
        bar->OnDied();
    }
}

void HealthBarsContainer::OnTargetMissed(HealthBar& healthBar) {
    // The bar stays in the list (bars are reused, never dropped); releasing it is what frees it.
    DestroyHealthBar(healthBar.Health().get());
}

// Unlike DeactivateOffField, this also calls OnDied on bars that are already free, so OnDied has
// to accept a bar with no health.
void HealthBarsContainer::Deactivate() {
    for (const auto& ref : _healthBars) {
        if (HealthBar* bar = ref.Get()) {
            bar->OnDied();
        }
    }
}

void HealthBarsContainer::DeactivateOffField() {
    for (const auto& ref : _healthBars) {
        HealthBar* bar = ref.Get();
        if (bar == nullptr || !bar->Health()) {
            continue;
        }
        const engine::Transform* anchor = bar->Target();
        // The null test must come first, as the next one reads through the anchor.
        // activeInHierarchy also catches an anchor whose parent was switched off, and a dead
        // health loses its bar even while its anchor is still active.
        if (anchor == nullptr || !anchor->gameObject().activeInHierarchy() || bar->Health()->IsDie()) {
            bar->OnDied();
        }
    }
}

void HealthBarsContainer::UpgradeHealthBar(const IHealth& health) {
    for (const auto& ref : _healthBars) {
        if (HealthBar* bar = ref.Get(); bar != nullptr && bar->Health().get() == &health) {
            bar->Upgrade(health);
            bar->UnFade();
        }
    }
}

void HealthBarsContainer::HealthBarVisible(const IHealth* health, bool isVisible) {
    for (const auto& ref : _healthBars) {
        // Without the null test, a null health would equal the empty pointer of each unbound bar
        // and change them all.
        if (HealthBar* bar = ref.Get();
            bar != nullptr && health != nullptr && bar->Health().get() == health) {
            bar->ChangeVisible(isVisible);
        }
    }
}

std::vector<HealthBar*> HealthBarsContainer::HealthBars() const {
    std::vector<HealthBar*> bars;
    for (const auto& ref : _healthBars) {
        if (HealthBar* bar = ref.Get()) {
            bars.push_back(bar);
        }
    }
    return bars;
}

// Searches from the newest bar back: if bars 0 and 3 both held one health, bar 3 would be found.
// Null is turned away first because unbound bars hold a null health too and would match.
HealthBar* HealthBarsContainer::BarOf(const IHealth* health) const {
    if (health == nullptr) {
        return nullptr;
    }
    for (auto it = _healthBars.rbegin(); it != _healthBars.rend(); ++it) {
        if (HealthBar* bar = it->Get(); bar != nullptr && bar->Health().get() == health) {
            return bar;
        }
    }
    return nullptr;
}

// Measured at the time of the call, so before layout it may not be the final size; bars are
// therefore given the canvas itself as well.
glm::vec2 HealthBarsContainer::CanvasSize() const {
    const auto* canvas = _canvas.Get();
    if (canvas == nullptr) {
        return glm::vec2(0.0f);
    }
    const engine::render::Rect rect = canvas->rect();
    return glm::vec2(rect.width, rect.height);
}

HealthBar& HealthBarsContainer::CreateBar() {
    // The list size is read before SpawnHealthBar appends the bar, so the first is HealthBar0 and
    // the second HealthBar1.
    const std::string name = "HealthBar" + std::to_string(_healthBars.size());
    engine::ui::RectTransform& rect = engine::ui::UiFactory::CreateRect(transform(), name, {90.0f, 14.0f});
    auto& bar = rect.gameObject().AddComponent<HealthBar>();
    BuildView(bar, name, {90.0f, 14.0f});
    return bar;
}

void HealthBarsContainer::AttachTowerBar(HealthBar& towerBar) {
    // BuildView fills `_rectTransform`, so a set one marks a bar that already has its view.
    if (towerBar._rectTransform.Get() != nullptr) {
        return;
    }
    if (towerBar._playerIncrease.Get() == nullptr) {
        towerBar._playerIncrease = _playerIncrease;
    }
    BuildView(towerBar, "TowerBar" + towerBar.gameObject().name(), {200.0f, 22.0f});
    engine::ui::RectTransform& rect = *towerBar._rectTransform;
    engine::ui::Text& number = engine::ui::UiFactory::CreateText(rect.transform(), "Value", "", 36,
                                                                 {1.0f, 1.0f, 1.0f, 1.0f}, {200.0f, 44.0f});
    number.rectTransform().SetAnchors(glm::vec2(0.5f, 1.0f), glm::vec2(0.5f, 1.0f));
    number.rectTransform().SetAnchoredPosition(glm::vec2(0.0f, 26.0f));
    number.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    number.gameObject().SetActive(false);
    towerBar._valueText = &number;
    towerBar._anchor = &towerBar.transform();
    towerBar.SetCanvasSize(CanvasSize());
    towerBar.SetCanvas(_canvas.Get());
}

void HealthBarsContainer::BuildView(HealthBar& bar, const std::string& name, const glm::vec2& size) {
    using namespace engine::ui;
    // A bar is anchored at the canvas's lower left corner, so its position is the viewport point times the
    // canvas size. The visible part holds a dark frame, the back fill (white, trailing) and the fill.
    RectTransform* rect = bar.gameObject().GetComponent<RectTransform>();
    // A bar from CreateBar already sits on a rectangle directly under the container and keeps it.
    // A bar whose object lives elsewhere gets a separate rectangle here, because the corner
    // anchors set next are relative to the parent.
    if (rect == nullptr || &rect->transform() != &bar.transform() ||
        rect->transform().parent() != &transform()) {
        rect = &UiFactory::CreateRect(transform(), name, size);
    }
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    RectTransform& part = UiFactory::CreateStretched(rect->transform(), "Visible");
    UiFactory::CreateImage(part.transform(), "Frame", "", {0.05f, 0.05f, 0.05f, 0.85f}, size)
        .rectTransform()
        .SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    Image& back = UiFactory::CreateImage(part.transform(), "BackFill", "", {1.0f, 1.0f, 1.0f, 1.0f}, size);
    Image& fill = UiFactory::CreateImage(part.transform(), "Fill", "", {1.0f, 0.0f, 0.0f, 1.0f}, size);
    for (Image* image : {&back, &fill}) {
        image->SetType(ImageType::Filled);
        image->rectTransform().SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        // With stretched anchors the size delta is added to the parent's size, so the fills are 4
        // units smaller on each axis (86 by 10 in a 90 by 14 bar) and the frame shows around them.
        image->rectTransform().SetSizeDelta(glm::vec2(-4.0f));
    }
    bar._healthBar = &part.gameObject();
    bar._fill = &fill;
    bar._backFill = &back;
    bar._rectTransform = rect;
}
