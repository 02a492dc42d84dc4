#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/save/SaveStore.h"
#include "engine/services/LocalStore.h"
#include "game/Configs/BalanceLoader.h"
#include "game/Data/IShopItemUseSaver.h"
#include "game/IAPShop/BuyControllerFactory.h"
#include "game/IAPShop/ISkillPackOpener.h"
#include "game/IAPShop/PurchaseProcessor.h"
#include "game/IAPShop/PurchasedItemsManager.h"
#include "game/IAPShop/ShopCatalogueLoader.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/ShopItemManager.h"
#include "game/IAPShop/ShopReceipts.h"
#include "game/Skills/Currency/IResourceController.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace shop_test {

using Velto::IAPShop::ShopItemsUseSaveData;
using Velto::Velto_Runeclash::Skills::TypeResource;

// The use counts under "ShopItems" of the save, as the profile keeps them.
class SavedUseCounts final : public Velto::IAPShop::IShopItemUseSaver {
public:
    // Keeps a plain reference, so the SaveStore must outlive this object; Restart and the member
    // order of the fixture both see to that.
    explicit SavedUseCounts(engine::save::SaveStore& store) : _store(store) {}
    void Save(const std::vector<ShopItemsUseSaveData>& items) override { _store.Save("ShopItems", items); }
    // The empty list is the default handed to the store for a save that has no use counts yet.
    std::vector<ShopItemsUseSaveData> Load() override {
        return _store.Load<std::vector<ShopItemsUseSaveData>>("ShopItems", {});
    }

private:
    engine::save::SaveStore& _store;
};

// Currencies saved at once under "Currencies"; failAfter throws from the next grant of that currency.
class SavedCurrencies final : public Velto::Velto_Runeclash::Skills::IResourceController {
public:
    // The amounts are read once, here. A change made to the saved "Currencies" behind this
    // object's back shows only after the next Restart.
    explicit SavedCurrencies(engine::save::SaveStore& store)
        : _store(store), _amounts(store.Load<std::map<std::string, int>>("Currencies", {})) {}
    // Looking up a currency never granted adds it to the map with 0; that entry reaches the save
    // with the next Add.
    int Get(TypeResource type) override { return _amounts[Name(type)]; }
    bool Have(TypeResource type, int value) override { return Get(type) >= value; }
    // The throw comes before any change, so a refused grant leaves both the amount in memory and
    // the save as they were. With failing set to Gold, Add(Gold, 10000) throws while Add(Rubin,
    // 500) still goes through.
    void Add(TypeResource type, int value) override {
        if (failing && *failing == type) {
            throw std::runtime_error("the currency cannot be granted");
        }
        _amounts[Name(type)] += value;
        // Writes the whole map on each grant, so a Restart right after a purchase finds it.
        _store.Save("Currencies", _amounts);
    }
    std::vector<int> GetLastAddedValue(TypeResource, int) override { return {}; }
    void ResetAllLastEddedValue() override {}

    // Empty lets every grant through. Restart makes a new object, which also clears this.
    std::optional<TypeResource> failing;

private:
    // The enum's number is the key both in memory and in the save, so renumbering the enum would
    // move saved amounts to another currency.
    static std::string Name(TypeResource type) { return std::to_string(static_cast<int>(type)); }
    engine::save::SaveStore& _store;
    std::map<std::string, int> _amounts;
};

// A pool of skills of a settable size; each pack records the count it was opened with.
class CountingPackOpener final : public Velto::IAPShop::ISkillPackOpener {
public:
    int PoolSize() const override { return pool; }
    std::vector<std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill>> OpenPack(
        int count, const std::string&) override {
        // Only the requested count is kept; no skill is returned and the pool does not shrink, so
        // a test changes the pool size by hand.
        opened.push_back(count);
        return {};
    }

    int pool = 10;
    std::vector<int> opened;
};

// The game scene's shop over a save folder and the store's transactions file in it: Restart() builds it all
// again over the same files, as the next start of the game does.
class ShopFixture : public testing_support::WorldFixture {
protected:
    static std::shared_ptr<Velto::IAPShop::ShopConfig> AuthoredCatalogue() {
        return Velto::IAPShop::ShopCatalogueLoader::Load(
            Velto::Runeclash::Data::BalanceLoader::DirectoryReader(
                std::filesystem::path(RUNECLASH_SOURCE_DIR) / "assets"));
    }

    // Without a catalogue the last one used is kept, and the authored one is loaded only when
    // there is none yet. Passing false for startStore leaves the store idle, so a test can arrange
    // something before calling Start and Step itself.
    void Restart(std::shared_ptr<Velto::IAPShop::ShopConfig> catalogue = nullptr, bool startStore = true) {
        // Teardown runs from users to used: first the services, then the store, then the two
        // savers that refer to the save, and the save last. The old objects are let go before new
        // ones open the same files.
        _scope.reset();
        _store.reset();
        granted.clear();
        _currencies.reset();
        _useCounts.reset();
        _save.reset();
        if (catalogue != nullptr) {
            _catalogue = std::move(catalogue);
        } else if (_catalogue == nullptr) {
            _catalogue = AuthoredCatalogue();
        }
        _save = std::make_shared<engine::save::SaveStore>(_folder.Path());
        _useCounts = std::make_shared<SavedUseCounts>(*_save);
        _currencies = std::make_shared<SavedCurrencies>(*_save);
        std::vector<engine::services::IStoreService::Product> products;
        // Takes all items and not just those on sale, so chest contents have a store product as
        // well.
        for (const auto& item : _catalogue->AllItems()) {
            products.push_back({item->CurrentStoreProductId(), 4.99f, "USD"});
        }
        // Ids from here can be bought in the store while the catalogue knows nothing of them.
        for (const std::string& id : extraProducts) {
            products.push_back({id, 0.99f, "USD"});
        }
        _store = std::make_shared<engine::services::LocalStore>(products, _folder.Path() / "store.json");
        engine::di::ContainerBuilder builder;
        builder.RegisterInstance(_save);
        builder.RegisterInstanceAs<SavedUseCounts, Velto::IAPShop::IShopItemUseSaver>(_useCounts);
        builder.RegisterInstanceAs<SavedCurrencies, Velto::Velto_Runeclash::Skills::IResourceController>(
            _currencies);
        builder.RegisterInstanceAs<CountingPackOpener, Velto::IAPShop::ISkillPackOpener>(_opener);
        builder.RegisterInstanceAs<engine::services::LocalStore, engine::services::IStoreService>(_store);
        builder.RegisterInstance(_catalogue);
        builder.Register<Velto::IAPShop::ShopItemManager>();
        builder.Register<Velto::IAPShop::BuyControllerFactory>();
        builder.Register<Velto::IAPShop::PurchasedItemsManager>();
        builder.Register<Velto::IAPShop::PurchaseProcessor>();
        builder.Register<Velto::IAPShop::ShopReceipts>();
        _scope = builder.Build();
        // Must come before Start, so that grants for transactions left over in store.json are
        // recorded too.
        Processor().PurchaseGranted().Add([this](const std::string& id) { granted.push_back(id); });
        if (startStore) {
            _store->Start();
            Step();
        }
    }

    template <class T>
    T& Service() {
        return _scope->Resolve<T>();
    }
    Velto::IAPShop::PurchaseProcessor& Processor() { return Service<Velto::IAPShop::PurchaseProcessor>(); }
    Velto::IAPShop::ShopItemManager& Items() { return Service<Velto::IAPShop::ShopItemManager>(); }
    Velto::IAPShop::PurchasedItemsManager& Counts() {
        return Service<Velto::IAPShop::PurchasedItemsManager>();
    }
    // References from this and the accessors around it go stale at the next Restart, except the
    // catalogue's when that is kept.
    engine::services::LocalStore& Store() { return *_store; }
    SavedCurrencies& Currencies() { return *_currencies; }
    engine::save::SaveStore& Save() { return *_save; }
    Velto::IAPShop::ShopConfig& Catalogue() { return *_catalogue; }
    int Gems() { return _currencies->Get(TypeResource::Rubin); }

    // Buys through the processor and lets the store answer.
    bool Buy(const std::string& id) {
        const bool asked = Processor().Request(id);
        Step();
        return asked;
    }

    // Declared first and so destroyed last, once the save and the store that use its files are
    // gone.
    TempFolder _folder;
    std::shared_ptr<Velto::IAPShop::ShopConfig> _catalogue;
    std::shared_ptr<engine::save::SaveStore> _save;
    std::shared_ptr<SavedUseCounts> _useCounts;
    std::shared_ptr<SavedCurrencies> _currencies;
    // Made once per test, so opened goes on growing across restarts and a changed pool size stays.
    std::shared_ptr<CountingPackOpener> _opener = std::make_shared<CountingPackOpener>();
    std::shared_ptr<engine::services::LocalStore> _store;
    std::unique_ptr<engine::di::Container> _scope;
    // What PurchaseGranted told since the last start.
    std::vector<std::string> granted;
    // Sold by the store beside the catalogue's items.
    std::vector<std::string> extraProducts;
};

}  // namespace shop_test
