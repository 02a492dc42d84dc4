#pragma once

#include "engine/di/Args.h"
#include "game/Configs/GameBalance.h"
#include "game/Saves/Data/CurrencySaveData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Skills/Currency/IResourceSaver.h"

namespace Velto::Runeclash::Saves::Repositories {

// The "ResourceControllerKey" record. Its step to version 2 moves the experience that each die used to
// carry into the currency of the die's colour (summed over the colour's dice; a negative experience
// moves as 0). A die whose experience cannot be moved (an id the balance does not know, an unreadable
// entry) is skipped and the others carry on; the "Dice" record is then kept aside, so that experience
// is not lost when the dice are written back in their current layout.
class CurrencySaveRepository : public SaveRepositoryBase, public Velto_Runeclash::Skills::IResourceSaver {
public:
    static constexpr const char* kKey = "ResourceControllerKey";
    static constexpr const char* kDiceKey = "Dice";

    using Inject = engine::di::Args<SaveRepositoryManager*, Runeclash::Data::GameBalance*>;

    // Throws ArgumentNullException naming "saveRepositoryManager" or "gameBalance".
    CurrencySaveRepository(SaveRepositoryManager* saveRepositoryManager,
                           Runeclash::Data::GameBalance* gameBalance);

    Data::CurrencySaveData Load() override;
    void Save(const Data::CurrencySaveData& record) override;

protected:
    Data::CurrencySaveData GetDefault() const;
    Data::CurrencySaveData Migrate(Data::CurrencySaveData record, engine::save::MemberReader& reader) const;

private:
    // Whether every die's experience was moved.
    bool MoveDiceExperience(const nlohmann::json& root, Data::CurrencySaveData& record) const;

    Runeclash::Data::GameBalance* _gameBalance;
};

}  // namespace Velto::Runeclash::Saves::Repositories
