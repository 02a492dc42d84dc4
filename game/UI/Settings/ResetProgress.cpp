/*
 * Wipes the save and reloads the current scene at the press of a button. InjectFrom hands the
 * dependencies to Construct and then decides whether the object may stay, Start connects the
 * button, and Reset does the work in a fixed order: save, pools, scene load.
 */
#include "game/UI/Settings/ResetProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/Pool/PoolManager.h"
#include "game/SceneLoader/SceneLoader.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash::UI {

void ResetProgress::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<SceneLoader>(), container.TryResolve<Data::PlayerSave>(),
              container.TryResolve<GlobalGameEventBus>(), container.TryResolve<Data::GameBalance>());
    // A tool for designers only: gone from the shipped game before anything can show or press it.
    if (_balance == nullptr || !_balance->DebugDropDownVisible) {
        engine::Object::Destroy(&gameObject());
    }
}

void ResetProgress::Construct(SceneLoader* sceneLoader, Data::PlayerSave* playerSave,
                              GlobalGameEventBus* eventBus, Data::GameBalance* balance) {
    _sceneLoader = sceneLoader;
    _playerSave = playerSave;
    _eventBus = eventBus;
    _balance = balance;
}

void ResetProgress::Start() {
    // Repeats InjectFrom's condition, so an object marked for destruction, or one given its
    // balance through Construct alone, does not connect its button.
    if (_balance == nullptr || !_balance->DebugDropDownVisible) {
        return;
    }
    if (engine::ui::Button* button = _button.Get()) {
        button->onClick().AddListener([this] { Reset(); });
    }
}

void ResetProgress::Reset() {
    // _pressed stops a second press on this button, reloading() a press while the loader is
    // already busy. Without a save or a loader nothing is wiped.
    if (_pressed || _playerSave == nullptr || _sceneLoader == nullptr || _sceneLoader->reloading()) {
        return;
    }
    _pressed = true;
    _playerSave->ResetSave();
    engine::Scene* active = gameObject().world().Scenes().GetActiveScene();
    // Reloads the active scene; when there is none, the scene that holds this button.
    const int buildIndex = active != nullptr ? active->buildIndex() : gameObject().scene().buildIndex();
    // Both pools are emptied before the load is requested.
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->ClearPool();
    }
    PoolManager::ClearPool();
    _sceneLoader->LoadingScene(buildIndex);
}

}  // namespace Velto::Runeclash::UI
