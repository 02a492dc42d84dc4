#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace Velto::Runeclash::Data {
class GameBalance;
class PlayerSave;
}  // namespace Velto::Runeclash::Data

namespace Velto::Runeclash::UI {

class TransitionRow;

// The "NEW AGE" window over the lobby: the new era's tower and name and one row per owned die, each row
// showing the die's look before and after. Invisible and letting touches through until shown.
class WindowUnitsEvolution final : public engine::Component, public engine::di::IInjectable {
public:
    // One sprite per era.
    struct Pack {
        std::vector<std::string> Sprites;
    };

    // Authored: one pack per die of the configuration, in its order.
    std::vector<Pack> _packs;
    engine::TemplateRef<TransitionRow> _exampleRow;
    engine::Ref<engine::ui::RectTransform> _container;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _nameStage;
    engine::Ref<engine::ui::Image> _towerImage;

    void InjectFrom(engine::di::Container& container) override;
    // Either may be missing (a screen's test): no rows then, and the first era.
    void Construct(Data::GameBalance* balance, Data::PlayerSave* playerSave);

    void Awake() override;
    void OnDestroy() override;

    // Seen at once (a running fade-out stops), the tower and the era's name, and a row for every owned die
    // using the pack at the die's index in the configuration. A second show adds a second set of rows.
    void Show(const std::string& sprite);
    // Fades out over 0.5 s, then lets touches through; the rows go at once.
    void Hide();

    const std::vector<engine::Ref<TransitionRow>>& Items() const { return _items; }
    // The pack index of every row made by the last shows, in row order.
    const std::vector<int>& RowPacks() const { return _rowPacks; }

private:
    void SetVisible(bool visible);

    Data::GameBalance* _balance = nullptr;
    Data::PlayerSave* _playerSave = nullptr;
    std::vector<engine::Ref<TransitionRow>> _items;
    std::vector<int> _rowPacks;
    engine::tween::Tween _fade;
};

}  // namespace Velto::Runeclash::UI
