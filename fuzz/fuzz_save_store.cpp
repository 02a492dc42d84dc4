// Feeds arbitrary bytes to the game as its save file: the store's load, then the whole start-up load of
// the profile, the currencies and the settings over it (migrations, checks, write-back). Errors the
// code reports (a record newer than the code, a migration that cannot read an old layout) are fine;
// crashes, leaks and undefined behaviour are not.

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/save/SaveStore.h"
#include "engine/save/SaveTime.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/DiceManager.h"
#include "game/Data/GeneralManager.h"
#include "game/Data/PlayerSave.h"
#include "game/Data/ThresholdEvolutionsManager.h"
#include "game/GameSettings.h"
#include "game/Saves/DeferredActionManager.h"
#include "game/Saves/Repositories/CurrencySaveRepository.h"
#include "game/Saves/Repositories/DiceSetSaveRepository.h"
#include "game/Saves/Repositories/GameSettingsSaveRepository.h"
#include "game/Saves/Repositories/GeneralSaveRepository.h"
#include "game/Saves/Repositories/SkillBuyCountSaveRepository.h"
#include "game/Saves/Repositories/SkillsSaveRepository.h"
#include "game/Saves/SaveKeyRemover.h"
#include "game/Saves/SaveRepositoryManager.h"
#include "game/Skills/Currency/ResourceController.h"
#include "game/Skills/Currency/ResourceSaveHelper.h"
#include "game/Skills/Save/SkillSaveManager.h"

namespace {

using namespace Velto;
using namespace Velto::Runeclash;
using Velto_Runeclash::Skills::TypeResource;

// The folder, made once and removed at exit. Kept on the heap and never freed: the exit step can run
// after the function statics are gone.
const std::filesystem::path* folderPath = nullptr;

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(*folderPath, ignored);
}

// A memory-backed folder when there is one: every load writes the save back, with a flush each time.
const std::filesystem::path& Folder() {
    if (folderPath == nullptr) {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        folderPath = new std::filesystem::path(base / ("runeclash-fuzz-save-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*folderPath);
        std::atexit(RemoveFolder);
    }
    return *folderPath;
}

std::shared_ptr<Data::GameBalance> Balance() {
    static const auto balance = [] {
        auto result = std::make_shared<Data::GameBalance>();
        const std::vector<std::pair<int, TypeResource>> dice = {{1, TypeResource::Blue},
                                                                {2, TypeResource::Green},
                                                                {3, TypeResource::Purple},
                                                                {4, TypeResource::Blue}};
        int level = 0;
        for (const auto& [id, colour] : dice) {
            auto config = std::make_shared<Data::DiceConfig>();
            config->Id = id;
            config->SetTypeResource(colour);
            Data::DiceIdAndAvailableLevel entry;
            entry.Id = id;
            entry.AvailableAfterLevel = level;
            entry.DiceConfigs.push_back(config);
            result->DiceIds.push_back(entry);
            level += 4;
        }
        return result;
    }();
    return balance;
}

void LoadGame(engine::save::SaveStore& store) {
    SaveRepositoryManager manager(&store);
    SaveKeyRemover keyRemover(&manager);
    DeferredActionManager deferred;
    Saves::Repositories::GeneralSaveRepository generalRepository(&manager);
    Data::GeneralManager general(&generalRepository);
    Saves::Repositories::DiceSetSaveRepository diceRepository(&manager, Balance().get(), &general);
    Data::DiceManager dice(&diceRepository);
    Data::ThresholdEvolutionsManager eras(&general);
    Saves::Repositories::CurrencySaveRepository currencyRepository(&manager, Balance().get());
    Velto_Runeclash::Skills::ResourceSaveHelper helper(&currencyRepository);
    Velto_Runeclash::Skills::ResourceController resources(&helper);
    Saves::Repositories::SkillsSaveRepository skillsRepository(&manager, &resources, &deferred);
    Velto_Runeclash::Skills::SkillSaveManager skills(&skillsRepository);
    Saves::Repositories::SkillBuyCountSaveRepository buyCount(&manager);
    Saves::Repositories::GameSettingsSaveRepository settingsRepository(&manager, &keyRemover);

    try {
        GameSettings settings(&settingsRepository);
        settings.TryGetParam("SoundVolume");
    } catch (const std::exception&) {
    }
    Data::PlayerSave profile(&general, &dice, &eras, &currencyRepository, &skills, &buyCount, &deferred,
                             &manager);
    profile.SetClock([] { return std::chrono::system_clock::time_point{}; });
    profile.GetRewardTimer(TimerType::RewardGems);
    profile.GetRewardTimer(TimerType::RewardSkill);
    static_cast<IAPShop::IShopItemUseSaver&>(profile).Load();
    profile.GetNameEnvironmentView();
    for (const TypeResource type : {TypeResource::Rubin, TypeResource::Gold, TypeResource::Yellow}) {
        resources.Add(type, resources.Get(type) % 7 - 3);
        resources.GetLastAddedValue(type, 5);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = Folder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    std::ofstream(folder / engine::save::SaveStore::DefaultFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::save::SaveStore store(folder);
    store.RawText();
    for (const std::string& key : store.Keys()) {
        store.Load<int>(key, 0);
        store.Load<float>(key, 0.0f);
        store.Load<std::string>(key, "");
        store.Load<std::chrono::system_clock::time_point>(key, {});
    }
    try {
        LoadGame(store);
    } catch (const std::exception&) {
        // Reported faults of a save the game cannot take; the game shows them and stops.
    }
    return 0;
}
