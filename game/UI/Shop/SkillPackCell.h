#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Shop/ShopCell.h"

namespace Velto::IAPShop {

class SkillPackConfig;

// A skill pack's cell: "x3" for a pack of three cards.
class SkillPackCell final : public ShopCell {
public:
    // Authored.
    engine::Ref<engine::ui::Text> _textCount;

    void InjectFrom(engine::di::Container& container) override;
    // Throws ArgumentNullException("config").
    void Construct(SkillPackConfig* config);

private:
    SkillPackConfig* _skillPackConfig = nullptr;
};

}  // namespace Velto::IAPShop
