#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/Skills/Currency/TypeResource.h"

namespace Velto::Runeclash::UI {

class CurrencyViewBase;
class ExpirienceObject;

// What the chest throws for one currency: the token template, the counter the tokens fly to (none: no
// tokens), the amount and the currency.
struct CurrencySettingsData {
    engine::TemplateRef<UI::ExpirienceObject> ExpirienceObject;
    engine::Ref<CurrencyViewBase> ExpView;
    int CurrencyConuntObject = 0;
    Velto_Runeclash::Skills::TypeResource TypeResource = Velto_Runeclash::Skills::TypeResource::Gold;
};

}  // namespace Velto::Runeclash::UI
