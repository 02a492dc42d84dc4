/*
 * Declares the repository of the purchase count, whose migration has to read a value that is not a
 * record object.
 */
#pragma once

#include "engine/di/Args.h"
#include "game/Saves/Data/SkillBuyCountSaveData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"

namespace Velto::Runeclash::Saves::Repositories {

// The "SpellBuyCount" record. Its first layout was the bare count.
class SkillBuyCountSaveRepository : public SaveRepositoryBase {
public:
    static constexpr const char* kKey = "SpellBuyCount";

    using Inject = engine::di::Args<SaveRepositoryManager*>;

    explicit SkillBuyCountSaveRepository(SaveRepositoryManager* saveRepositoryManager);

    Data::SkillBuyCountSaveData Load();
    void Save(const Data::SkillBuyCountSaveData& record);

protected:
    Data::SkillBuyCountSaveData GetDefault() const;
    // Damage found while reading the bare count goes into the reader, which Load checks afterwards
    // to decide whether to keep the stored entry aside.
    Data::SkillBuyCountSaveData Migrate(Data::SkillBuyCountSaveData record,
                                        engine::save::MemberReader& reader) const;
};

}  // namespace Velto::Runeclash::Saves::Repositories
