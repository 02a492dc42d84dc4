/*
 * Checks that a UiNodeCache lookup gives back the layout interfaces of the very object asked for,
 * even when two objects carry the same component class. One cache serves both objects, so whatever
 * it keeps from the first lookup is in play for the second. The second object has another
 * component ahead of the sized one and a different width, so an answer carried over from the first
 * would show as a wrong pointer or width.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiNodeCache.h"
#include "support/WorldFixture.h"

namespace {

using engine::ui::UiNodeCache;

// A component whose UI interfaces sit behind other bases, so each is found at an offset from the component.
class Sized final : public engine::Component,
                    public engine::ui::ILayoutElement,
                    public engine::ui::ILayoutController {
public:
    explicit Sized(float width) : _width(width) {}
    float preferredWidth() const override { return _width; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    bool controlsSelf() const override { return true; }

private:
    float _width;
};

class Plain final : public engine::Component {};

class UiNodeCacheTest : public testing_support::WorldFixture {};

TEST_F(UiNodeCacheTest, EveryObjectOfAClassFindsItsOwnInterfaces) {
    UiNodeCache cache;
    engine::GameObject& first = engine::GameObject::Create("First");
    Sized& firstSized = first.AddComponent<Sized>(10.0f);
    engine::GameObject& second = engine::GameObject::Create("Second");
    second.AddComponent<Plain>();
    Sized& secondSized = second.AddComponent<Sized>(20.0f);
    for (auto [object, sized, width] :
         {std::tuple{&first, &firstSized, 10.0f}, {&second, &secondSized, 20.0f}}) {
        const engine::ui::UiNode& node = cache.Of(*object);
        ASSERT_EQ(node.elements.size(), 1u) << object->name();
        // The cast moves the pointer to the interface's base inside Sized, so this fails if the
        // cache hands out the component's own address as the interface.
        EXPECT_EQ(node.elements[0].element, static_cast<engine::ui::ILayoutElement*>(sized));
        EXPECT_EQ(node.elements[0].component, sized);
        EXPECT_EQ(node.elements[0].element->preferredWidth(), width);
        ASSERT_EQ(node.controllers.size(), 1u);
        EXPECT_EQ(node.controllers[0].controller, static_cast<engine::ui::ILayoutController*>(sized));
        EXPECT_TRUE(node.controllers[0].controller->controlsSelf());
        EXPECT_EQ(node.rect, nullptr);
        EXPECT_TRUE(node.graphics.empty());
    }
}

}  // namespace
