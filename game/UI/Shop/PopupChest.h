#pragma once

#include "game/UI/Shop/PopupShopWindow.h"

namespace Velto::IAPShop {

// The chest offer's pop-up (the lobby's starter and premium packs). Its grant and the reward panel are the
// purchase processor's; the window closes once its chest is granted.
class PopupChest final : public PopupShopWindow {};

}  // namespace Velto::IAPShop
