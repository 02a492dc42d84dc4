/*
 * Sets up the save services over a temporary folder, so that a test can write a save file, play a
 * start of the game over it and look at the file and the objects. MakeBalance turns a short list
 * of dice into the balance that the dice and currency repositories use. The services get raw
 * pointers to each other while the world owns them, so they are built from the store upwards and
 * dropped in the opposite order. The folder, the balance and the catalogue pointer outlast a
 * Restart, so the next start meets the file that the last one left.
 */
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/SaveStore.h"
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
#include "support/TempFolder.h"

namespace saves_test {

using Velto::Velto_Runeclash::Skills::TypeResource;

// A die of the test balance: its id, the player level from which it is owned, and its colour currency.
struct DieSetup {
    int id;
    // The level itself counts: a die with 3 here is owned at level 3. With 0 it is available from
    // the start.
    int availableAfterLevel;
    TypeResource colour;
};

// The dice of the test balance: two blue dice, so that a colour can have two dice.
inline std::vector<DieSetup> DefaultDice() {
    // The levels rise with the ids, so the player level decides how many dice are due: level 0
    // gives die 1, level 3 gives dice 1 and 2, and level 12 gives all five.
    return {{1, 0, TypeResource::Blue},
            {2, 3, TypeResource::Green},
            {3, 5, TypeResource::Purple},
            {4, 8, TypeResource::Yellow},
            {5, 12, TypeResource::Blue}};
}

// Gives each die one config and one entry that points to it, with the same id in both. The ids are
// not compared with each other, and an empty list gives a balance without dice.
inline std::shared_ptr<Velto::Runeclash::Data::GameBalance> MakeBalance(const std::vector<DieSetup>& dice) {
    auto balance = std::make_shared<Velto::Runeclash::Data::GameBalance>();
    for (const DieSetup& die : dice) {
        auto config = std::make_shared<Velto::Runeclash::Data::DiceConfig>();
        config->Id = die.id;
        config->SetTypeResource(die.colour);
        Velto::Runeclash::Data::DiceIdAndAvailableLevel entry;
        entry.Id = die.id;
        entry.AvailableAfterLevel = die.availableAfterLevel;
        // Storing the entry below copies this shared pointer and not the config, so the balance
        // keeps the config alive after the loop.
        entry.DiceConfigs.push_back(config);
        balance->DiceIds.push_back(entry);
    }
    return balance;
}

// Every save service over one save folder, wired as the project container wires them. Start() builds
// them (the profile's construction loads the whole save); Restart() drops them and starts again, as the
// next run of the game would.
class SaveWorld {
public:
    // In the initializer dice means the parameter, which hides the member of that name. No service
    // exists yet, so the pointers stay null until BuildServices.
    explicit SaveWorld(std::vector<DieSetup> dice = DefaultDice()) : balance(MakeBalance(dice)) {}

    // Takes the name from the store's own constant, so the tests and the store work on the same
    // file.
    std::filesystem::path File() const { return folder.Path() / engine::save::SaveStore::DefaultFileName; }
    // Writes to the disk past the store, so the tests call it before they build the services that
    // read the file.
    void WriteFile(const nlohmann::json& root) const { TempFolder::Write(File(), root.dump()); }
    // Throws if the text is not valid JSON, so reading the file also checks it.
    nlohmann::json ReadFile() const { return nlohmann::json::parse(TempFolder::Read(File())); }
    // The stored value of a key as the file holds it.
    nlohmann::json Value(const std::string& key) const { return ReadFile().at(key).at("value"); }
    // Each atomic write puts a new file in place, so a changed inode means the file was written.
    ino_t FileIdentity() const {
        struct stat info {};
        // Gives 0 when there is no file. Two calls without a file therefore compare equal, and a
        // test that wants to prove that nothing was written needs a file first.
        return ::stat(File().c_str(), &info) == 0 ? info.st_ino : 0;
    }

    // The services up to the profile, without building it.
    void BuildServices() {
        using namespace Velto;
        using namespace Velto::Runeclash;
        // Each service needs the ones built above it. Calling this again without Stop would
        // replace the store while the older services still point to it, which is why Restart stops
        // first.
        store = std::make_unique<engine::save::SaveStore>(folder.Path());
        manager = std::make_unique<SaveRepositoryManager>(store.get());
        keyRemover = std::make_unique<SaveKeyRemover>(manager.get());
        // One queue for two users: the skills repository and the profile get the same object.
        deferred = std::make_unique<DeferredActionManager>();
        generalRepository = std::make_unique<Saves::Repositories::GeneralSaveRepository>(manager.get());
        general = std::make_unique<Data::GeneralManager>(generalRepository.get());
        diceRepository = std::make_unique<Saves::Repositories::DiceSetSaveRepository>(
            manager.get(), balance.get(), general.get());
        dice = std::make_unique<Data::DiceManager>(diceRepository.get());
        eras = std::make_unique<Data::ThresholdEvolutionsManager>(general.get());
        currencyRepository =
            std::make_unique<Saves::Repositories::CurrencySaveRepository>(manager.get(), balance.get());
        resourceSaveHelper =
            std::make_unique<Velto_Runeclash::Skills::ResourceSaveHelper>(currencyRepository.get());
        resources = std::make_unique<Velto_Runeclash::Skills::ResourceController>(resourceSaveHelper.get());
        skillsRepository = std::make_unique<Saves::Repositories::SkillsSaveRepository>(
            manager.get(), resources.get(), deferred.get());
        // The pointer is passed on here, so a catalogue set later has no effect until the services
        // are built again. Null is passed when the test sets none.
        skillsRepository->SetSkillCatalogueCheck(catalogue);
        skills = std::make_unique<Velto_Runeclash::Skills::SkillSaveManager>(skillsRepository.get());
        buyCountRepository =
            std::make_unique<Saves::Repositories::SkillBuyCountSaveRepository>(manager.get());
        settingsRepository = std::make_unique<Saves::Repositories::GameSettingsSaveRepository>(
            manager.get(), keyRemover.get());
    }

    void Start() {
        BuildServices();
        StartProfile();
    }

    // Needs BuildServices first. It is a step of its own so that a test can attach handlers to the
    // services before the load runs.
    void StartProfile() {
        profile = std::make_unique<Velto::Runeclash::Data::PlayerSave>(
            general.get(), dice.get(), eras.get(), currencyRepository.get(), skills.get(),
            buyCountRepository.get(), deferred.get(), manager.get());
    }

    void Restart() {
        Stop();
        Start();
    }

    void Stop() {
        // The exact reverse of the order of building, so each service goes before the ones it
        // points to. Resetting an empty pointer does nothing, so this also works when there is no
        // profile or settings object.
        settings.reset();
        profile.reset();
        settingsRepository.reset();
        buyCountRepository.reset();
        skills.reset();
        skillsRepository.reset();
        resources.reset();
        resourceSaveHelper.reset();
        currencyRepository.reset();
        eras.reset();
        dice.reset();
        diceRepository.reset();
        general.reset();
        generalRepository.reset();
        deferred.reset();
        keyRemover.reset();
        manager.reset();
        store.reset();
    }

    GameSettings& Settings() {
        // Built on the first call, so the settings record is not read before a test asks for it.
        // If the constructor throws, the pointer stays empty and the next call tries again. The
        // reference is good until Stop.
        if (!settings) {
            settings = std::make_unique<GameSettings>(settingsRepository.get());
        }
        return *settings;
    }

    // Declared first and so destroyed last: the services are gone before the folder is.
    TempFolder folder;
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance;
    // Not owned. It stays set over a Restart, so the object must live until the last start is
    // done.
    Velto::Runeclash::Saves::Repositories::ISkillCatalogueCheck* catalogue = nullptr;

    // Declared in the order of building, because members are destroyed in reverse. A world that
    // goes out of scope without Stop is then taken down in the same order.
    std::unique_ptr<engine::save::SaveStore> store;
    std::unique_ptr<Velto::SaveRepositoryManager> manager;
    std::unique_ptr<Velto::SaveKeyRemover> keyRemover;
    std::unique_ptr<Velto::DeferredActionManager> deferred;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::GeneralSaveRepository> generalRepository;
    std::unique_ptr<Velto::Runeclash::Data::GeneralManager> general;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::DiceSetSaveRepository> diceRepository;
    std::unique_ptr<Velto::Runeclash::Data::DiceManager> dice;
    std::unique_ptr<Velto::Runeclash::Data::ThresholdEvolutionsManager> eras;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::CurrencySaveRepository> currencyRepository;
    std::unique_ptr<Velto::Velto_Runeclash::Skills::ResourceSaveHelper> resourceSaveHelper;
    std::unique_ptr<Velto::Velto_Runeclash::Skills::ResourceController> resources;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::SkillsSaveRepository> skillsRepository;
    std::unique_ptr<Velto::Velto_Runeclash::Skills::SkillSaveManager> skills;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::SkillBuyCountSaveRepository> buyCountRepository;
    std::unique_ptr<Velto::Runeclash::Saves::Repositories::GameSettingsSaveRepository> settingsRepository;
    std::unique_ptr<Velto::Runeclash::Data::PlayerSave> profile;
    std::unique_ptr<GameSettings> settings;
};

}  // namespace saves_test
