#pragma once

#include "engine/di/Args.h"
#include "game/Configs/GameBalance.h"
#include "game/Saves/Data/CurrencySaveData.h"
#include "game/Saves/Repositories/SaveRepositoryBase.h"
#include "game/Skills/Currency/IResourceSaver.h"

namespace Velto::Runeclash::Saves::Repositories {

// The "ResourceControllerKey" record. Its step to version 2 moves the experience that each die used to
// carry into the currency of the die's colour.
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
    Data::CurrencySaveData Migrate(Data::CurrencySaveData record) const;

private:
    void ReadMapsAgain(const nlohmann::json& root, Data::CurrencySaveData& record) const;
    void MoveDiceExperience(const nlohmann::json& root, Data::CurrencySaveData& record) const;

    Runeclash::Data::GameBalance* _gameBalance;
};

}  // namespace Velto::Runeclash::Saves::Repositories
