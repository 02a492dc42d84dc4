/*
 * Slides a row of islands under two arrows and keeps the arrows, the highlight and the locks in
 * step with the island in view. Init places the row on the saved era and sets the locks; after
 * that Previous and Next go through Slide, which moves the row by one step and calls UpdateInfo at
 * the end. _currentIsland is the shared state, and it already names the target while a slide is
 * running. _locked is a separate hold on the arrows and has nothing to do with locked islands.
 */
#include "game/UI/StartPanel/IslandsViewController.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/StartPanel/Island.h"

namespace Velto::Runeclash::UI {

void IslandsViewController::InjectFrom(engine::di::Container& container) {
    Cunstruct(container.TryResolve<Data::PlayerSave>());
}

void IslandsViewController::Awake() {
    // A second call would overwrite the stored handler ids, leaving OnDestroy unable to remove the
    // first pair of listeners.
    if (_listening) {
        return;
    }
    if (_prevIslandButton.Get() != nullptr) {
        _prevHandler = _prevIslandButton->onClick().AddListener([this] { Previous(); });
    }
    if (_nextIslandButton.Get() != nullptr) {
        _nextHandler = _nextIslandButton->onClick().AddListener([this] { Next(); });
    }
    _listening = true;
}

void IslandsViewController::OnDestroy() {
    if (_listening) {
        if (_prevIslandButton.Get() != nullptr) {
            _prevIslandButton->onClick().RemoveListener(_prevHandler);
        }
        if (_nextIslandButton.Get() != nullptr) {
            _nextIslandButton->onClick().RemoveListener(_nextHandler);
        }
        _listening = false;
    }
    // The running slide's callbacks use this object and the row, so it must not outlive them.
    _tween.Kill();
}

int IslandsViewController::CurrentEra() const {
    return _playerSave != nullptr ? _playerSave->GetIndexEnvironmentView() : 0;
}

// Null stands for both an index outside the list and an entry whose island is gone, so callers
// need only one test.
Island* IslandsViewController::IslandAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_islands.size())) {
        return nullptr;
    }
    return _islands[static_cast<std::size_t>(index)].Get();
}

void IslandsViewController::Init() {
    // Ended before the row is placed, since a slide still running would drag the row away from the
    // era's position.
    _tween.Kill();
    for (const auto& island : _islands) {
        if (Island* i = island.Get()) {
            i->StopAnimate();
        }
    }
    const int era = CurrentEra();
    _currentIsland = era;
    if (_container.Get() != nullptr) {
        // Each era lies one step further left: era 2 gives x = -265 + 2 x -515 = -1295.
        _container->SetAnchoredPosition(kDefaultPosition + static_cast<float>(era) * kStep);
    }
    for (int index = 0; index < static_cast<int>(_islands.size()); ++index) {
        if (Island* island = IslandAt(index)) {
            // The player's own era counts as open: with era 2, islands 0 to 2 are unlocked and
            // those from 3 on are locked.
            if (index > era) {
                island->Lock();
            } else {
                island->Unlock();
            }
        }
    }
    UpdateInfo(era);
}

// Does not stop the other islands from bobbing; Init and Slide do that beforehand. The arrows also
// respect _locked here, so a hold set during a slide survives the slide's end.
void IslandsViewController::UpdateInfo(int currentIsland) {
    const int count = static_cast<int>(_islands.size());
    if (_prevIslandButton.Get() != nullptr) {
        _prevIslandButton->SetInteractable(!_locked && currentIsland > 0);
    }
    if (_nextIslandButton.Get() != nullptr) {
        _nextIslandButton->SetInteractable(!_locked && currentIsland < count - 1);
    }
    for (int index = 0; index < count; ++index) {
        Island* island = IslandAt(index);
        if (island == nullptr) {
            continue;
        }
        // An island left soon after it was lit may still be growing. Without ending that tween, it
        // would overwrite the smaller scale set below.
        engine::tween::KillTweensOf(&island->transform());
        if (index == currentIsland) {
            island->Unfade();
            engine::tween::ScaleTo(island->transform(), 1.0f, _animateShowDuration)
                .SetEase(engine::tween::Ease::OutBack)
                .SetLink(island->gameObject());
            island->StartAnimate();
        } else {
            island->Fade();
            island->transform().SetLocalScale(kBackSize);
        }
    }
}

// The hold is remembered in _locked, so Slide refuses to start even when Previous or Next is
// called directly. A slide already under way runs on to its end.
void IslandsViewController::ChangeLockSwitchIslandButtons(bool isUnlock) {
    _locked = !isUnlock;
    if (isUnlock) {
        // Each arrow by its own rule, not both on: at the first or last island one stays unpressable.
        const int count = static_cast<int>(_islands.size());
        if (_prevIslandButton.Get() != nullptr) {
            _prevIslandButton->SetInteractable(_currentIsland > 0);
        }
        if (_nextIslandButton.Get() != nullptr) {
            _nextIslandButton->SetInteractable(_currentIsland < count - 1);
        }
        return;
    }
    if (_prevIslandButton.Get() != nullptr) {
        _prevIslandButton->SetInteractable(false);
    }
    if (_nextIslandButton.Get() != nullptr) {
        _nextIslandButton->SetInteractable(false);
    }
}

void IslandsViewController::Previous() {
    Slide(-1);
}

void IslandsViewController::Next() {
    Slide(1);
}

void IslandsViewController::Slide(int direction) {
    const int target = _currentIsland + direction;
    // Refusing to start during a slide also keeps the positions exact: the end point is measured
    // from where the row stands, and a start halfway would leave it between two islands. A locked
    // island is still a valid target.
    if (_tween.IsActive() || _locked || IslandAt(target) == nullptr) {
        return;
    }
    if (Island* current = IslandAt(_currentIsland)) {
        current->StopAnimate();
    }
    _currentIsland = target;
    // With no row to move, the change is reported at once, in the same order as after a slide.
    if (_container.Get() == nullptr) {
        IslandChanged.Invoke(_currentIsland);
        UpdateInfo(_currentIsland);
        return;
    }
    engine::ui::RectTransform* row = _container.Get();
    // Moving to the next island adds -515 to x and going back adds 515, so the row travels
    // opposite to the arrow.
    const glm::vec2 end = row->anchoredPosition() + static_cast<float>(direction) * kStep;
    _tween = engine::tween::To<glm::vec2>([row] { return row->anchoredPosition(); },
                                          [row](const glm::vec2& value) { row->SetAnchoredPosition(value); },
                                          end, _animateSwitchDuration)
                 .SetEase(engine::tween::Ease::OutBack)
                 .SetLink(gameObject())
                 .OnComplete([this] {
                     // Listeners hear of the island before the arrows are refreshed, so a hold
                     // they set here is already taken into account by UpdateInfo.
                     IslandChanged.Invoke(_currentIsland);
                     UpdateInfo(_currentIsland);
                 });
}

}  // namespace Velto::Runeclash::UI
