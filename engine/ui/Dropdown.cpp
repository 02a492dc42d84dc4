/*
 * Keeps a list of option texts with a selected index, and builds the open list anew under the root
 * canvas each time it is shown. A click on the dropdown toggles between Show and Hide, and a click
 * on an item goes through SetValue and then Hide. Whether the list is open is read from the _list
 * handle alone, so Show sets it and Hide clears it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Index 0 is the resting value of an empty list, so options added later start with the first
    // one shown. Listeners are not told of this change.
    _value = 0;
    RefreshShownValue();
}

int Dropdown::Clamp(int index) const {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With 3 options, 7 becomes 2 and -1 becomes 0.
    return _options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int v = Clamp(index);
    // Compared after clamping: with 3 options and value 2, SetValue(9) raises no event.
    if (v == _value) {
        return;
    }
    _value = v;
    RefreshShownValue();
    _onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = Clamp(index);
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    _caption = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = _caption.Get()) {
        // The index is not checked here: it stays in range because options are only appended, or
        // cleared together with _value.
        caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)]);
    }
}

std::vector<engine::GameObject*> Dropdown::Items() const {
    std::vector<engine::GameObject*> out;
    for (const auto& item : _items) {
        if (engine::GameObject* o = item.Get()) {
            out.push_back(o);
        }
    }
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) {
        return;
    }
    RectTransform& self = RectTransform::Of(gameObject());
    Canvas* canvas = self.canvas();
    if (canvas == nullptr) {
        return;
    }
    Canvas& root = canvas->rootCanvas();
    engine::GameObject& rootObject = root.gameObject();

    engine::GameObject& blocker = rootObject.CreateChild("Dropdown Blocker");
    RectTransform& blockerRect = RectTransform::Of(blocker);
    blockerRect.Stretch();
    // Alpha 0 keeps the catcher unseen, while the Image still gives hit tests a graphic to find.
    blocker.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker.AddComponent<Button>().onClick().AddListener([this] { Hide(); });
    _blocker = &blocker;

    // The list hangs from the dropdown's lower left corner, as wide as the dropdown. A list taller than the
    // screen is cut to the screen and scrolls; one that would run off the bottom moves up until it fits.
    const auto corners = self.GetWorldCorners();
    const glm::vec3 corner = root.transform().InverseTransformPoint(corners[0]);
    const engine::render::Rect screen = RectTransform::Of(rootObject).rect();
    // Example for a screen from y = -300 to 300 with 40-high items: 5 options hanging from y =
    // -200 would end at -400, so top moves up to -100. 20 options need 800, so height becomes 600
    // and top 300.
    const float full = _itemHeight * static_cast<float>(_options.size());
    const float height = std::min(full, screen.height);
    float top = std::min(corner.y, screen.yMax());
    if (top - height < screen.y) {
        top = screen.y + height;
    }
    engine::GameObject& list = rootObject.CreateChild("Dropdown List");
    RectTransform& listRect = RectTransform::Of(list);
    listRect.SetPivot({0.0f, 1.0f});
    listRect.SetSizeDelta({self.size().x, height});
    listRect.SetAnchoredPosition({corner.x, top});
    list.AddComponent<Image>().SetColor({0.95f, 0.95f, 0.95f, 1.0f});
    list.AddComponent<Mask>();
    _list = &list;

    engine::GameObject& content = list.CreateChild("Content");
    RectTransform& contentRect = RectTransform::Of(content);
    contentRect.SetAnchorMin({0.0f, 1.0f});
    contentRect.SetAnchorMax({1.0f, 1.0f});
    contentRect.SetPivot({0.0f, 1.0f});
    contentRect.SetSizeDelta({0.0f, full});
    // The selected option in view: centred when the list scrolls, as far as the ends allow.
    const float selectedMiddle = _itemHeight * (static_cast<float>(_value) + 0.5f);
    // A positive y shifts the content up. With 800 of content in a height of 600, option 9 gives
    // 380 - 300 = 80, and option 15 gives 320, cut to 200. When everything fits, both bounds are
    // 0.
    contentRect.SetAnchoredPosition({0.0f, std::clamp(selectedMiddle - height * 0.5f, 0.0f, full - height)});
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    scroll.SetVertical(full > height);
    scroll.SetMovementType(ScrollMovementType::Clamped);

    _items.clear();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        engine::GameObject& item = content.CreateChild("Item " + std::to_string(i) + ": " + _options[i]);
        RectTransform& itemRect = RectTransform::Of(item);
        itemRect.SetInsetAndSizeFromParentEdge(RectEdge::Top, _itemHeight * static_cast<float>(i),
                                               _itemHeight);
        itemRect.SetInsetAndSizeFromParentEdge(RectEdge::Left, 0.0f, self.size().x);
        Image& background = item.AddComponent<Image>();
        background.SetColor(static_cast<int>(i) == _value ? glm::vec4(0.8f, 0.85f, 1.0f, 1.0f)
                                                          : glm::vec4(1.0f));
        const int index = static_cast<int>(i);
        item.AddComponent<Button>().onClick().AddListener([this, index] {
            // The value changes first, so a listener still finds the list open. Tapping the option
            // already selected raises no event but closes the list all the same.
            SetValue(index);
            Hide();
        });
        engine::GameObject& label = item.CreateChild("Label");
        RectTransform& labelRect = RectTransform::Of(label);
        labelRect.Stretch();
        labelRect.SetOffsetMin({10.0f, 0.0f});
        Text& text = label.AddComponent<Text>();
        text.SetText(_options[i]);
        text.SetFontSize(static_cast<int>(_itemHeight * 0.5f));
        text.SetColor({0.1f, 0.1f, 0.1f, 1.0f});
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetRaycastTarget(false);
        _items.emplace_back(&item);
    }
}

void Dropdown::Hide() {
    engine::Object::Destroy(_list.Get());
    engine::Object::Destroy(_blocker.Get());
    // Reset at once, so that IsExpanded is false as soon as Hide returns, whenever the destroyed
    // objects really go.
    _list.Reset();
    _blocker.Reset();
    _items.clear();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and the catcher hang under the root canvas, not under this object, so they would
    // stay on screen without it, with listeners that hold `this`.
    if (IsExpanded()) {
        Hide();
    }
}

}  // namespace engine::ui
