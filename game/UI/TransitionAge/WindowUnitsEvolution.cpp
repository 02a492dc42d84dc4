/*
 * Opens the new-era window at full opacity, builds one before-and-after row for each owned die
 * that has a sprite pack, and on closing removes the rows and fades out. A single canvas group
 * carries opacity and input. Show stops a running fade before making the window visible, since the
 * fade's completion switches input off.
 */
#include "game/UI/TransitionAge/WindowUnitsEvolution.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/PlayerSave.h"
#include "game/UI/TransitionAge/TransitionRow.h"

namespace Velto::Runeclash::UI {

void WindowUnitsEvolution::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<Data::GameBalance>(), container.TryResolve<Data::PlayerSave>());
}

void WindowUnitsEvolution::Construct(Data::GameBalance* balance, Data::PlayerSave* playerSave) {
    _balance = balance;
    _playerSave = playerSave;
}

void WindowUnitsEvolution::Awake() {
    SetVisible(false);
}

void WindowUnitsEvolution::OnDestroy() {
    // The fade's completion callback uses this object, so it must not outlive it.
    _fade.Kill();
}

void WindowUnitsEvolution::SetVisible(bool visible) {
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        // Only hiding sets the alpha; whoever shows the window sets it to 1 first.
        if (!visible) {
            group->SetAlpha(0.0f);
        }
        group->SetInteractable(visible);
        group->SetBlocksRaycasts(visible);
    }
}

void WindowUnitsEvolution::Show(const std::string& sprite) {
    // A fade-out still running would end the window invisible.
    _fade.Kill();
    if (_towerImage.Get() != nullptr) {
        _towerImage->SetSprite(sprite);
    }
    if (_canvasGroup.Get() != nullptr) {
        _canvasGroup->SetAlpha(1.0f);
    }
    SetVisible(true);
    const int era = _playerSave != nullptr ? _playerSave->GetIndexEnvironmentView() : 0;
    if (_nameStage.Get() != nullptr) {
        _nameStage->SetText("<size=32>NEW AGE</size>\n" +
                            (_playerSave != nullptr ? _playerSave->GetNameEnvironmentView() : std::string()));
    }
    // By now the window is already open with its image and title; without these objects it simply
    // has no rows.
    if (_balance == nullptr || _playerSave == nullptr || !_exampleRow || _container.Get() == nullptr) {
        return;
    }
    for (std::size_t index = 0; index < _balance->DiceIds.size(); ++index) {
        // Dice and packs are matched by position, so pack 2 belongs to the third die id. With five
        // ids and three packs, dice 3 and 4 get no row even when owned.
        if (!_playerSave->HasDice(_balance->DiceIds[index].Id) || index >= _packs.size()) {
            continue;
        }
        TransitionRow& row = engine::Instantiate(_exampleRow, &_container->transform());
        row.gameObject().SetActive(true);
        row.SetImages(_packs[index].Sprites, era);
        // Kept in step with the pack index added next: entry i of both lists describes the same
        // row, and Hide clears them together.
        _items.emplace_back(&row);
        _rowPacks.push_back(static_cast<int>(index));
    }
}

void WindowUnitsEvolution::Hide() {
    for (const auto& item : _items) {
        if (TransitionRow* row = item.Get()) {
            row->gameObject().SetActive(false);
            engine::Object::Destroy(&row->gameObject());
        }
    }
    _items.clear();
    _rowPacks.clear();
    engine::ui::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    _fade.Kill();
    group->SetAlpha(1.0f);
    // Input stays on during the half-second fade and goes off when it completes.
    _fade = engine::tween::FadeTo(*group, 0.0f, 0.5f).SetLink(gameObject()).OnComplete([this] {
        SetVisible(false);
    });
}

}  // namespace Velto::Runeclash::UI
