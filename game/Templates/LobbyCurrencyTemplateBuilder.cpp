/*
 * Builds two currency counters side by side in the lobby, each a pill with an icon, an amount and
 * a plus button tied to a shop product. BuildUnder supplies the differing values and BuildCounter
 * does the layout and the wiring.
 */
#include "game/Templates/LobbyCurrencyTemplateBuilder.h"

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "game/Templates/UiTemplateParts.h"
#include "game/UI/RoundEnd/ViewCurrency.h"
#include "game/UI/Shop/ShopProxyButton.h"

namespace {

using namespace engine::ui;
using Parts = UiTemplateParts;
using Velto::Velto_Runeclash::Skills::TypeResource;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPill{0.08f, 0.08f, 0.18f, 0.85f};
constexpr glm::vec4 kPlus{0.2f, 0.68f, 0.3f, 1.0f};
constexpr glm::vec2 kSize{400.0f, 100.0f};
constexpr float kRowY = 410.0f;

// The product, the resource type and the names travel together as arguments, so a mismatch would
// show one currency and offer another.
void BuildCounter(engine::Transform& lobby, const std::string& name, const std::string& proxyName,
                  const std::string& product, TypeResource type, const std::string& icon,
                  const glm::vec4& iconColor, float x) {
    Image& back = UiFactory::CreatePanel(lobby, name, kPill, kSize);
    back.SetRaycastTarget(false);
    Parts::Place(back, {x, kRowY});
    engine::Transform& t = back.transform();
    // Measured from the pill's centre, the icon covers -188 to -112, the amount -100 to 100 and
    // the button 108 to 192, all within the pill's half width of 200.
    Parts::Picture(t, "Icon", icon, iconColor, {76.0f, 76.0f}, {-150.0f, 0.0f});
    Text& amount = Parts::Caption(t, "Amount", "0", 48, kWhite, {200.0f, 80.0f}, {0.0f, 0.0f});
    // Left alignment keeps the first digit beside the icon as the number grows.
    amount.SetAlignment(TextAnchor::MiddleLeft);
    auto& counter = back.gameObject().AddComponent<Velto::Runeclash::UI::ViewCurrency>();
    counter._viewText = &amount;
    counter._typeResource = type;

    Button& plus = UiFactory::CreateButton(t, proxyName, "+", {84.0f, 84.0f}, kPlus);
    Parts::Place(plus, {150.0f, 0.0f});
    auto& proxy = plus.gameObject().AddComponent<Velto::IAPShop::ShopProxyButton>();
    proxy._btn = &plus;
    proxy._productId = product;
}

}  // namespace

// At x = -230 and 230 the pills, 400 wide, leave a gap of 60 between them.
void LobbyCurrencyTemplateBuilder::BuildUnder(engine::Transform& lobby) {
    BuildCounter(lobby, kGoldCounterName, kGoldShopName, kGoldProduct, TypeResource::Gold, "Icon/money",
                 {1.0f, 0.86f, 0.3f, 1.0f}, -230.0f);
    BuildCounter(lobby, kGemsCounterName, kGemsShopName, kGemsProduct, TypeResource::Rubin, "Icon/gem",
                 {0.55f, 0.9f, 1.0f, 1.0f}, 230.0f);
}
