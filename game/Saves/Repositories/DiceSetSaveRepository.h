#pragma once

#include "engine/di/Args.h"
#include "game/Configs/GameBalance.h"
#include "game/Saves/Data/DiceSet.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"

namespace Velto::Runeclash::Data {
class GeneralManager;
}

namespace Velto::Runeclash::Saves::Repositories {

// The "Dice" record. A stored record is checked against the balance's dice at the player level of
// the already loaded "General" record: dice not yet available are taken away, available ones added.
// A stored record that cannot be read at all starts from the default dice, checked the same way.
class DiceSetSaveRepository : public SaveRepositoryBase {
public:
    static constexpr const char* kKey = "Dice";

    using Inject = engine::di::Args<SaveRepositoryManager*, Runeclash::Data::GameBalance*,
                                    Runeclash::Data::GeneralManager*>;

    // Throws ArgumentNullException naming "saveRepositoryManager", "gameBalance" or "generalManager".
    DiceSetSaveRepository(SaveRepositoryManager* saveRepositoryManager,
                          Runeclash::Data::GameBalance* gameBalance,
                          Runeclash::Data::GeneralManager* generalManager);

    Runeclash::Data::DiceSet Load();
    void Save(const Runeclash::Data::DiceSet& record);

protected:
    Runeclash::Data::DiceSet GetDefault() const;
    Runeclash::Data::DiceSet Migrate(Runeclash::Data::DiceSet record,
                                     engine::save::MemberReader& reader) const;
    void Validate(Runeclash::Data::DiceSet& record) const;

private:
    Runeclash::Data::GameBalance* _gameBalance;
    Runeclash::Data::GeneralManager* _generalManager;
};

}  // namespace Velto::Runeclash::Saves::Repositories
