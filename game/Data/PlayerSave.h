#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/di/Args.h"
#include "game/Data/DiceManager.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/IOpenDiceChecker.h"
#include "game/Data/IShopItemUseSaver.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/Data/TimerType.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Skills/Save/ISkillSaver.h"

namespace Velto::Runeclash::Data {

// The player profile: the one object through which the game reads and changes the saved progress.
// Building it loads, migrates, checks and writes back every record of the save (the settings apart),
// then runs the work deferred until the save has loaded.
class PlayerSave : public IOpenDiceChecker, public IAPShop::IShopItemUseSaver {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char* _currentStepSave = "CurrentStepSave";
    static constexpr const char* _keyRewardGemsTimer = "RewardGemsTimer";
    static constexpr const char* _keyRewardSkillTimer = "RewardSkillTimer";
    static constexpr const char* _keyIndexSpeedMultiplier = "KeyIndexSpeedGameMultiplier";
    static constexpr const char* SHOP_ITEMS = "ShopItems";
    static constexpr std::array<const char*, 6> _stages = {"ANCIENT WORLD", "EGYPT",   "MEDIEVAL",
                                                           "MODERN",        "VIKINGS", "SAMURAIS"};

    using Inject =
        engine::di::Args<GeneralManager*, DiceManager*, ThresholdEvolutionsManager*,
                         Saves::Repositories::CurrencySaveRepository*, Velto_Runeclash::Skills::ISkillSaver*,
                         Saves::Repositories::SkillBuyCountSaveRepository*, DeferredActionManager*,
                         SaveRepositoryManager*>;

    // Throws ArgumentNullException naming the first missing collaborator. saveRepositoryManager reaches
    // the plain keys (tutorial step, battle speed, reward timers, shop use counts). A record newer than
    // the code stops the construction with the repository's error.
    PlayerSave(GeneralManager* generalManager, DiceManager* diceManager,
               ThresholdEvolutionsManager* thresholdEvolutionsManager,
               Saves::Repositories::CurrencySaveRepository* currencySaveRepository,
               Velto_Runeclash::Skills::ISkillSaver* skillSaveManager,
               Saves::Repositories::SkillBuyCountSaveRepository* skillBuyCountSaveRepository,
               DeferredActionManager* deferredActionManager, SaveRepositoryManager* saveRepositoryManager);

    // Reads every record, then writes the five progress records back in the current layouts. (Named
    // apart from IShopItemUseSaver::Load, which the profile also implements.)
    void LoadAll();

    int GetCurrentLevel() const;
    // Saves "General" when lvl differs from the current level.
    void SetCurrentLevel(int lvl);

    bool HasDice(int id) const override;
    void AddDice(int id);
    int GetDiceUpgradeLvl(int id) const;
    void SetDiceUpgradeLvl(int id, int lvl);

    int GetCurrentStepTutorial() const { return _currentStepSaveIndex; }
    void SetTutorialStep(int step);
    int GetCurrentIndexSpeedMultiplier() const { return _indexSpeedMultiplier; }
    void SetCurrentIndexSpeedMultiplier(int index);

    // Seconds from now to the saved end of the reward's cool-down (negative once passed); 0 when it never
    // started. For a type with no timer, the seconds from now back to the earliest date (very negative).
    float GetRewardTimer(TimerType timerType) const;
    // Saves the end of the reward's cool-down; a type with no timer is ignored.
    void SetRewardGemsTimer(std::chrono::system_clock::time_point time, TimerType timerType);
    // Real time for the reward timers; the system clock unless a test sets another.
    void SetClock(Clock clock) { _clock = std::move(clock); }

    // The shop's use counts under "ShopItems" (IShopItemUseSaver); Load gives an empty list when none
    // was saved.
    void Save(const std::vector<IAPShop::ShopItemsUseSaveData>& items) override;
    std::vector<IAPShop::ShopItemsUseSaveData> Load() override;

    // Deletes "General" and "Dice" and puts the loaded level and dice back to an empty save's (nothing is
    // written until the next save); the other records stay.
    void ResetSave();

    int GetIndexEnvironmentView() const;
    int GetIndexEnvironmentView(int lvl) const;
    int GetThresholdEnvironmentView(int index) const;
    int GetThresholdEnvironmentView() const;
    std::string GetNameEnvironmentView() const;
    // index 0 to 5; the caller keeps to it.
    std::string GetNameEnvironmentView(int index) const;
    int GetCurrentLevelFromEnvironment() const;

private:
    GeneralManager* _generalManager;
    DiceManager* _diceManager;
    ThresholdEvolutionsManager* _thresholdEvolutionsManager;
    Saves::Repositories::CurrencySaveRepository* _currencySaveRepository;
    Velto_Runeclash::Skills::ISkillSaver* _skillSaveManager;
    Saves::Repositories::SkillBuyCountSaveRepository* _skillBuyCountSaveRepository;
    DeferredActionManager* _deferredActionManager;
    SaveRepositoryManager* _saveRepositoryManager;
    Clock _clock = [] { return std::chrono::system_clock::now(); };
    // A reward timer's end as last read from the save, kept while the save's revision stands (the timers
    // are asked every frame).
    struct TimerRead {
        std::uint64_t revision = 0;
        bool read = false;
        bool present = false;   // the key is there
        bool readable = false;  // and its value reads as a time
        std::chrono::system_clock::time_point end;
    };
    mutable std::array<TimerRead, 2> _timerReads{};
    int _currentStepSaveIndex = 0;
    int _indexSpeedMultiplier = 0;
};

}  // namespace Velto::Runeclash::Data
