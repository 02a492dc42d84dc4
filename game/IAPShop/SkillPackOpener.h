#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Args.h"
#include "game/IAPShop/ISkillPackOpener.h"

namespace Velto::Velto_Runeclash::Skills {
class OpenSkillManager;
class SkillRandomizer;
}  // namespace Velto::Velto_Runeclash::Skills

namespace Velto::IAPShop {

// The skills of a pack: the pool is every skill that may still be opened or levelled, lowest level first;
// below 2 nothing opens; a pool smaller than the pack opens one fewer than the pool; otherwise the pack's
// count. Each skill opens (or gains a level) through the open-skill manager, in pool order.
class SkillPackOpener final : public ISkillPackOpener {
public:
    using Inject = engine::di::Args<Velto_Runeclash::Skills::SkillRandomizer*,
                                    Velto_Runeclash::Skills::OpenSkillManager*>;

    // Throws ArgumentNullException naming "skillRandomizer" or "openSkillManager".
    SkillPackOpener(Velto_Runeclash::Skills::SkillRandomizer* skillRandomizer,
                    Velto_Runeclash::Skills::OpenSkillManager* openSkillManager);

    int PoolSize() const override;
    std::vector<std::shared_ptr<Velto_Runeclash::Skills::ISkill>> OpenPack(
        int count, const std::string& cardPrefab) override;

    // (skills opened, card template) after a pack opened at least one skill: the reveal's seam.
    engine::Event<const std::vector<std::shared_ptr<Velto_Runeclash::Skills::ISkill>>&, const std::string&>&
    PackOpened() {
        return _packOpened;
    }

    // Expires with the opener (the scene's scope may end before the screens that listen to it).
    std::weak_ptr<const void> LifeToken() const { return _life; }

    // How many skills a pack of count opens from a pool of pool.
    static int OpenedCount(int pool, int count);

private:
    Velto_Runeclash::Skills::SkillRandomizer* _skillRandomizer;
    Velto_Runeclash::Skills::OpenSkillManager* _openSkillManager;
    engine::Event<const std::vector<std::shared_ptr<Velto_Runeclash::Skills::ISkill>>&, const std::string&>
        _packOpened;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Velto::IAPShop
