/*
 * Checks how a tutorial gift bundle is handed out, using in-memory fakes for the resource store
 * and the skill pack opener. A fixture helper puts a TutorialPack on a UI button and gives it its
 * items and the opener, while the tests call Init themselves because that is where the resources
 * come in. A click or a direct Take then sends currency to one fake and skill packs to the other,
 * and the tests read both back. The last test needs no fixture: it parses the catalogue in the
 * source tree and adds up what the free bundle holds.
 */
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/ArgumentNullException.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"
#include "game/IAPShop/ChestConfig.h"
#include "game/IAPShop/CurrencyConfig.h"
#include "game/IAPShop/ISkillPackOpener.h"
#include "game/IAPShop/ShopCatalogueLoader.h"
#include "game/IAPShop/ShopConfig.h"
#include "game/IAPShop/SkillPackConfig.h"
#include "game/Skills/Currency/IResourceController.h"
#include "game/Tutorial/TutorialPack.h"

namespace {

using Velto::IAPShop::ChestConfig;
using Velto::IAPShop::CurrencyConfig;
using Velto::IAPShop::ShopItemConfig;
using Velto::IAPShop::SkillPackConfig;
using Velto::Velto_Runeclash::Skills::TypeResource;

class FakeResources final : public Velto::Velto_Runeclash::Skills::IResourceController {
public:
    int Get(TypeResource type) override {
        // Looking up with find keeps a query from inserting an entry; a type that was never added
        // reads as 0.
        const auto it = amounts.find(type);
        return it != amounts.end() ? it->second : 0;
    }
    bool Have(TypeResource type, int value) override { return Get(type) >= value; }
    void Add(TypeResource type, int value) override {
        // The throw comes before the write, so a refused amount leaves the total untouched. The
        // failing-item test relies on this to make one item of a bundle fail.
        if (value < 0) {
            throw std::invalid_argument("negative");
        }
        amounts[type] += value;
    }
    std::vector<int> GetLastAddedValue(TypeResource, int) override { return {}; }
    void ResetAllLastEddedValue() override {}
    std::map<TypeResource, int> amounts;
};

class FakeOpener final : public Velto::IAPShop::ISkillPackOpener {
public:
    int PoolSize() const override { return 10; }
    std::vector<std::shared_ptr<Velto::Velto_Runeclash::Skills::ISkill>> OpenPack(
        int count, const std::string& cardPrefab) override {
        // Each call is kept as one string, so a count of 2 with prefab "CardPack" becomes "2
        // CardPack" and a single comparison covers both arguments and the number of calls.
        opened.push_back(std::to_string(count) + " " + cardPrefab);
        return {};
    }
    std::vector<std::string> opened;
};

std::shared_ptr<CurrencyConfig> Gems(int count) {
    auto gems = std::make_shared<CurrencyConfig>();
    gems->SetTypeResource(TypeResource::Rubin);
    gems->SetCount(count);
    return gems;
}

class TutorialPackTest : public ui_test::UiFixture {
protected:
    Velto::TutorialPack& MakePack(std::vector<std::shared_ptr<ShopItemConfig>> items) {
        engine::ui::Button& button =
            engine::ui::UiFactory::CreateButton(root(), "FreePack", "FREE", {300, 200});
        // The pack sits on the button's own object, so when it hides itself the button goes with
        // it.
        auto& pack = button.gameObject().AddComponent<Velto::TutorialPack>();
        pack._button = &button;
        pack._tutorialConfig = std::make_shared<ChestConfig>();
        pack._tutorialConfig->SetItems(std::move(items));
        pack.Construct(&opener);
        return pack;
    }

    // Both fakes are handed over by address, so they are fixture members and outlive the test body
    // that uses them.
    FakeResources resources;
    FakeOpener opener;
};

TEST_F(TutorialPackTest, TheButtonGrantsEveryItemThenRaisesItsEventAndHides) {
    auto skills = std::make_shared<SkillPackConfig>();
    skills->SetCount(2);
    skills->SetCardPackPrefab("CardPack");
    // The third item is a plain ShopItemConfig, neither currency nor skill pack, and the grant has
    // to get past it.
    Velto::TutorialPack& pack = MakePack({Gems(50), skills, std::make_shared<ShopItemConfig>()});
    EXPECT_TRUE(pack.HasSkillPack());
    pack.Init(nullptr, &resources);
    int gemsAtTheEvent = -1;
    // The balance is copied inside the event handler, so 50 proves the gems were already there
    // when the event was raised; -1 would mean it never fired.
    pack.BuyButtonClicked.Add([&] { gemsAtTheEvent = resources.Get(TypeResource::Rubin); });
    pack._button->Click();
    EXPECT_EQ(gemsAtTheEvent, 50) << "the save point comes after the gift";
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"2 CardPack"}));
    EXPECT_FALSE(pack.gameObject().activeSelf());
    // With one listener the second click brings 50 + 50 = 100; a listener doubled by the second
    // Init would grant the gems once more.
    pack.Init(nullptr, &resources);  // again: still one listener
    pack.gameObject().SetActive(true);
    pack._button->Click();
    EXPECT_EQ(resources.Get(TypeResource::Rubin), 100);
}

TEST_F(TutorialPackTest, AFailingItemIsReportedAndTheOthersStillCome) {
    auto skills = std::make_shared<SkillPackConfig>();
    skills->SetCount(2);
    // The item that fails comes first, so the skill pack and the 20 gems after it show that the
    // loop carries on. The balance is 20, not 15, because the -5 is refused whole.
    Velto::TutorialPack& pack = MakePack({Gems(-5), skills, Gems(20)});
    pack.Init(nullptr, &resources);
    int raised = 0;
    pack.BuyButtonClicked.Add([&] { ++raised; });
    pack.Take();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(resources.Get(TypeResource::Rubin), 20);
    EXPECT_EQ(opener.opened.size(), 1u);
    ASSERT_EQ(pack.Reports().size(), 1u);
    EXPECT_NE(pack.Reports()[0].find("not granted"), std::string::npos);
}

TEST_F(TutorialPackTest, ABundleWithoutASkillPackSaysSoAndInitNeedsTheResources) {
    Velto::TutorialPack& pack = MakePack({Gems(50)});
    EXPECT_FALSE(pack.HasSkillPack());
    try {
        pack.Init(nullptr, nullptr);
        // Reached only if Init accepts the null; ADD_FAILURE records the failure without throwing,
        // so the catch below doesn't swallow it.
        ADD_FAILURE() << "no error";
    } catch (const engine::di::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("resourceController"), std::string::npos);
    }
}

}  // namespace

namespace {

TEST(TutorialPackBundleTest, TheShippedCatalogueHoldsTheFreeBundleOfGemsAndATwoCardSkillPack) {
    std::ifstream in(std::string(RUNECLASH_SOURCE_DIR) + "/assets/shop/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto catalogue = Velto::IAPShop::ShopCatalogueLoader::Parse(text.str());
    const auto bundle = Velto::TutorialPack::FreeBundle(*catalogue);
    // An ASSERT, because the loop below dereferences the bundle.
    ASSERT_NE(bundle, nullptr);
    int gems = 0;
    int cards = 0;
    for (const auto& item : bundle->Items()) {
        if (const auto currency = std::dynamic_pointer_cast<CurrencyConfig>(item)) {
            // Currency of another type counts as 0, so it can't satisfy the gem check.
            gems += currency->TypeResource() == TypeResource::Rubin ? currency->Count() : 0;
        } else if (const auto pack = std::dynamic_pointer_cast<SkillPackConfig>(item)) {
            cards += pack->Count();
        }
    }
    // The gem amount only has to be positive and can be tuned in the catalogue, while the card
    // count is fixed at 2.
    EXPECT_GT(gems, 0);
    EXPECT_EQ(cards, 2);
}

}  // namespace
