/*
 * Gathers the saved progress behind one object: construction checks the collaborators, loads and
 * rewrites the records, then runs the deferred actions. Afterwards level and dice calls go to
 * their managers, which hold the loaded records, while the tutorial step and speed index are
 * cached here and written on each set. Shop counts are read from the save at each call, and reward
 * timers through a memo tied to the store's revision. Stage questions are passed to the evolutions
 * manager.
 */
#include "game/Data/PlayerSave.h"

#include "engine/di/ArgumentNullException.h"
#include "engine/save/SaveReadError.h"
#include "engine/save/SaveTime.h"

namespace Velto::Runeclash::Data {

namespace {

template <typename T>
void Require(T* collaborator, const char* name) {
    if (collaborator == nullptr) {
        throw engine::di::ArgumentNullException(name);
    }
}

// Null stands for a timer type without a key; both callers test for it before they touch the save.
const char* TimerKey(TimerType timerType) {
    switch (timerType) {
        case TimerType::RewardGems:
            return PlayerSave::_keyRewardGemsTimer;
        case TimerType::RewardSkill:
            return PlayerSave::_keyRewardSkillTimer;
        default:
            return nullptr;
    }
}

}  // namespace

PlayerSave::PlayerSave(GeneralManager* generalManager, DiceManager* diceManager,
                       ThresholdEvolutionsManager* thresholdEvolutionsManager,
                       Saves::Repositories::CurrencySaveRepository* currencySaveRepository,
                       Velto_Runeclash::Skills::ISkillSaver* skillSaveManager,
                       Saves::Repositories::SkillBuyCountSaveRepository* skillBuyCountSaveRepository,
                       DeferredActionManager* deferredActionManager,
                       SaveRepositoryManager* saveRepositoryManager)
    : _generalManager(generalManager),
      _diceManager(diceManager),
      _thresholdEvolutionsManager(thresholdEvolutionsManager),
      _currencySaveRepository(currencySaveRepository),
      _skillSaveManager(skillSaveManager),
      _skillBuyCountSaveRepository(skillBuyCountSaveRepository),
      _deferredActionManager(deferredActionManager),
      _saveRepositoryManager(saveRepositoryManager) {
    // All the checks run before LoadAll, so a missing collaborator stops construction before this
    // object reads or writes a record.
    Require(generalManager, "generalManager");
    Require(diceManager, "diceManager");
    Require(thresholdEvolutionsManager, "thresholdEvolutionsManager");
    Require(currencySaveRepository, "currencySaveRepository");
    Require(skillSaveManager, "skillSaveManager");
    Require(skillBuyCountSaveRepository, "skillBuyCountSaveRepository");
    Require(deferredActionManager, "deferredActionManager");
    Require(saveRepositoryManager, "saveRepositoryManager");
    LoadAll();
    // After every record is written back, so the refunds are not undone by the currency write-back.
    _deferredActionManager->InvokeAllAction();
}

// Every read comes before the first write, so a read that throws ends the load before this method
// has written anything back.
void PlayerSave::LoadAll() {
    _currentStepSaveIndex = _saveRepositoryManager->Load<int>(_currentStepSave, 0);
    _indexSpeedMultiplier = _saveRepositoryManager->Load<int>(_keyIndexSpeedMultiplier, 0);
    _generalManager->Load();
    _diceManager->Load();  // checked against the player level just loaded
    // Before "Dice" is written back: its step to version 2 reads the dice in their stored layout.
    const auto currency = _currencySaveRepository->Load();
    const auto buyCount = _skillBuyCountSaveRepository->Load();
    const auto skills = _skillSaveManager->LoadSkills();

    // The two managers keep their records and save them without arguments; the other three records
    // live only in the locals above.
    _generalManager->Save();
    _diceManager->Save();
    _currencySaveRepository->Save(currency);
    _skillBuyCountSaveRepository->Save(buyCount);
    _skillSaveManager->SaveSkills(skills);
}

int PlayerSave::GetCurrentLevel() const {
    return _generalManager->GetCurrentLevel();
}

void PlayerSave::SetCurrentLevel(int lvl) {
    _generalManager->SetCurrentLevel(lvl);
}

bool PlayerSave::HasDice(int id) const {
    return _diceManager->HasDice(id);
}

void PlayerSave::AddDice(int id) {
    _diceManager->AddDice(id);
}

int PlayerSave::GetDiceUpgradeLvl(int id) const {
    return _diceManager->GetDiceUpgradeLvl(id);
}

// The manager ignores an unowned die or a level below 1 without reporting it, so a caller that
// needs to know must read the level back.
void PlayerSave::SetDiceUpgradeLvl(int id, int lvl) {
    _diceManager->SetDiceUpgradeLvl(id, lvl);
}

// The cached step changes along with the save, so GetCurrentStepTutorial needs no read. Unlike the
// player level, an unchanged step is written again.
void PlayerSave::SetTutorialStep(int step) {
    _currentStepSaveIndex = step;
    _saveRepositoryManager->Save(_currentStepSave, step);
}

void PlayerSave::SetCurrentIndexSpeedMultiplier(int index) {
    _indexSpeedMultiplier = index;
    _saveRepositoryManager->Save(_keyIndexSpeedMultiplier, index);
}

float PlayerSave::GetRewardTimer(TimerType timerType) const {
    using namespace std::chrono;
    // One clock reading serves the whole call, so an unreadable end, replaced by now, gives
    // exactly 0.
    const system_clock::time_point now = _clock();
    const char* key = TimerKey(timerType);
    if (key == nullptr) {
        // Seconds in double: the earliest date is far outside the clock's own range.
        const double earliest = duration<double>(sys_days{year{1} / January / 1}.time_since_epoch()).count();
        // With the clock at the 1970 epoch this is -719162 days * 86400, about -6.2e10 seconds. A
        // float that large moves in steps of 4096 seconds, so only its rough size means anything.
        return static_cast<float>(earliest - duration<double>(now.time_since_epoch()).count());
    }
    // Types without a key have already returned, so slot 1 can only be RewardSkill.
    TimerRead& memo = _timerReads[timerType == TimerType::RewardGems ? 0 : 1];
    const std::uint64_t revision = _saveRepositoryManager->Store().revision();
    // The read flag is tested apart from the revision because a fresh memo's revision 0 could
    // equal the store's and pass for a cached result.
    if (!memo.read || memo.revision != revision) {
        // The memo starts as unreadable before the load is tried, so a failed read is remembered
        // too and not repeated until the revision changes.
        memo = TimerRead{revision, true, _saveRepositoryManager->HasKey(key), false, {}};
        if (memo.present) {
            try {
                memo.end = _saveRepositoryManager->Load<system_clock::time_point>(key);
                memo.readable = true;
            } catch (const engine::save::SaveReadError&) {
                memo.readable = false;
            }
        }
    }
    // With the clock at 1000 s, a saved end of 1090 s gives 90; at 1100 s it gives -10. A missing
    // key gives 0, the same as an end falling exactly now.
    if (!memo.present) {
        return 0.0f;
    }
    // An end time that cannot be read counts as a cool-down that never started.
    const system_clock::time_point end = memo.readable ? memo.end : now;
    // In double seconds: a far end time minus now could pass the clock's own range.
    return static_cast<float>(duration<double>(end.time_since_epoch()).count() -
                              duration<double>(now.time_since_epoch()).count());
}

void PlayerSave::SetRewardGemsTimer(std::chrono::system_clock::time_point time, TimerType timerType) {
    // The time is not compared with the clock: an end already past is stored and reads back as
    // negative.
    if (const char* key = TimerKey(timerType)) {
        _saveRepositoryManager->Save(key, time);
    }
}

void PlayerSave::Save(const std::vector<IAPShop::ShopItemsUseSaveData>& items) {
    _saveRepositoryManager->Save(SHOP_ITEMS, items);
}

// The caller gets its own list, so changes to it last only once they are passed to Save.
std::vector<IAPShop::ShopItemsUseSaveData> PlayerSave::Load() {
    return _saveRepositoryManager->Load<std::vector<IAPShop::ShopItemsUseSaveData>>(SHOP_ITEMS, {});
}

void PlayerSave::ResetSave() {
    // The keys must go before the managers reload, or the reload would bring the old progress back
    // into memory.
    _saveRepositoryManager->DeleteKey(Saves::Repositories::GeneralSaveRepository::kKey);
    _saveRepositoryManager->DeleteKey(Saves::Repositories::DiceSetSaveRepository::kKey);
    // The loaded records go back to an empty save's as well: this profile outlives the scene and would
    // otherwise write the old progress back at its next save.
    _generalManager->Load();
    // Dice follow the level here as in LoadAll, because they are checked against it.
    _diceManager->Load();
}

int PlayerSave::GetIndexEnvironmentView() const {
    return _thresholdEvolutionsManager->GetIndexEnvironmentView();
}

int PlayerSave::GetIndexEnvironmentView(int lvl) const {
    return _thresholdEvolutionsManager->GetIndexEnvironmentView(lvl);
}

int PlayerSave::GetThresholdEnvironmentView(int index) const {
    return _thresholdEvolutionsManager->GetThresholdEnvironmentView(index);
}

int PlayerSave::GetThresholdEnvironmentView() const {
    return _thresholdEvolutionsManager->GetThresholdEnvironmentView();
}

std::string PlayerSave::GetNameEnvironmentView() const {
    return GetNameEnvironmentView(GetIndexEnvironmentView());
}

std::string PlayerSave::GetNameEnvironmentView(int index) const {
    // Index 1 gives "EGYPT". An index of 6 makes at() throw std::out_of_range, and so does -1,
    // which the cast turns into a huge unsigned value.
    return _stages.at(static_cast<std::size_t>(index));
}

int PlayerSave::GetCurrentLevelFromEnvironment() const {
    return _thresholdEvolutionsManager->GetCurrentLevelFromEnvironment();
}

}  // namespace Velto::Runeclash::Data
