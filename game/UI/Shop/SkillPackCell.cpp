/*
 * Hands the container's pack config to the cell after the base cell's own injection, and writes
 * the card count into the label.
 */
#include "game/UI/Shop/SkillPackCell.h"

#include <string>

#include "engine/di/ArgumentNullException.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/IAPShop/SkillPackConfig.h"

namespace Velto::IAPShop {

void SkillPackCell::InjectFrom(engine::di::Container& container) {
    ShopCell::InjectFrom(container);
    Construct(container.TryResolve<SkillPackConfig>());
}

void SkillPackCell::Construct(SkillPackConfig* config) {
    if (config == nullptr) {
        throw engine::di::ArgumentNullException("config");
    }
    _skillPackConfig = config;
    // The label is optional: the config is kept either way.
    if (engine::ui::Text* text = _textCount.Get()) {
        text->SetText("x" + std::to_string(config->Count()));
    }
}

}  // namespace Velto::IAPShop
