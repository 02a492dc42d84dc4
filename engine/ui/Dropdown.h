#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Text;

// A choice among text options: a tap opens a list under it (on top of its canvas, with a screen-wide
// catcher that closes it); tapping an option selects it and closes the list. The caption shows the
// selected option. A list taller than the screen is cut to the screen's height and scrolls; it opens
// scrolled so that the selected option is in view.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    int value() const { return _value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    UiEvent<int>& onValueChanged() { return _onValueChanged; }

    Text* captionText() const { return _caption.Get(); }
    void SetCaptionText(Text* text);
    void RefreshShownValue();

    float itemHeight() const { return _itemHeight; }
    void SetItemHeight(float value) { _itemHeight = value; }

    void Show();
    void Hide();
    bool IsExpanded() const { return _list.Get() != nullptr; }
    // The open list's option buttons, in order (empty while closed).
    std::vector<engine::GameObject*> Items() const;
    // The open list's viewport (none while closed).
    engine::GameObject* List() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    int Clamp(int index) const;

    std::vector<std::string> _options;
    UiEvent<int> _onValueChanged;
    engine::Ref<Text> _caption;
    engine::Ref<engine::GameObject> _list;
    engine::Ref<engine::GameObject> _blocker;
    std::vector<engine::Ref<engine::GameObject>> _items;
    float _itemHeight = 40.0f;
    int _value = 0;
};

}  // namespace engine::ui
