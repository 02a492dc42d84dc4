/*
 * Tests the pieces of the card panel: what a single cell shows, which cell layout a number of
 * faces gets, which panels are refused, how sprites are looked up by category, and how the layout
 * file is read. The cell and panel tests build a panel from the template with a default layout and
 * then reach into its members directly. The other tests need no panel and work on plain values,
 * small configs filled by hand, or JSON text. Refusals are checked by exception type, and by
 * message text where the wording has to name the culprit.
 */
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/CreationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Skills/SkillBookSlotConfig.h"
#include "game/Templates/CardsPanelLayout.h"
#include "game/Templates/CardsPanelTemplateBuilder.h"
#include "game/UI/CardsPanel/CardCell.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/CardsPanel/StatsViewers/CardSidesViewer.h"
#include "support/WorldFixture.h"

namespace {

using Velto::Runeclash::UI::CardCell;
using Velto::Runeclash::UI::CardSidesViewer;
using Velto::Runeclash::UI::CardsPanel;
using Velto::Velto_Runeclash::Skills::SkillBookSlotConfig;
using Velto::Velto_Runeclash::Skills::SkillCategoryType;

class CardsPartsTest : public testing_support::WorldFixture {
protected:
    // A card panel as the game builds it, outside any scene scope.
    CardsPanel& BuiltPanel() {
        return engine::Instantiate(CardsPanelTemplateBuilder::Build(CardsPanelLayout{}, ""));
    }
    // Takes the base Component pointer so that the images and the texts of a cell can be passed
    // alike.
    static bool Active(engine::Component* c) { return c->gameObject().activeSelf(); }
};

TEST_F(CardsPartsTest, ACellShowsItsIconBesideACountOrCentredAndTheBonusAsPlusN) {
    struct Case {
        const char* name;
        std::string icon;
        int count;
        int bonus;
        // Offset is the icon beside a count and centred is the icon alone, so at most one is true
        // in a row; both are false when there is no icon.
        bool offset;
        bool centred;
        const char* countText;  // nullptr: hidden
        const char* bonusText;  // nullptr: hidden
    };
    // The rows run in order on one cell, so a row also proves that leftovers of the row before are
    // cleared: "count only" must hide the "+2" of the first row, and "nothing" must hide the
    // centred icon of "icon only".
    const std::vector<Case> cases = {
        {"count and bonus", "Icon/star", 3, 2, true, false, "3", "+2"},
        {"count only", "Icon/star", 12, CardCell::kNone, true, false, "12", nullptr},
        {"icon only", "Icon/star", CardCell::kNone, CardCell::kNone, false, true, nullptr, nullptr},
        {"nothing", "", CardCell::kNone, CardCell::kNone, false, false, nullptr, nullptr},
        {"bonus without count", "Icon/star", CardCell::kNone, 5, false, true, nullptr, "+5"},
    };
    CardsPanel& panel = BuiltPanel();
    // The sides viewer is expected second in the card's list of viewers. If that order changes,
    // the cast gives null and the assertion ends the test before the pointer is used.
    auto* sides = dynamic_cast<CardSidesViewer*>(panel._cards[0].Get()->_cardStatsViewers[1].Get());
    ASSERT_NE(sides, nullptr);
    CardCell& cell = *sides->_cellsStorages[0].Get()->_cardCells[0].Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell.Set("border_blue", c.icon, c.count, c.bonus);
        EXPECT_EQ(cell._background.Get()->sprite(), "border_blue");
        EXPECT_EQ(Active(cell._iconOffsetted.Get()), c.offset);
        EXPECT_EQ(Active(cell._iconCentered.Get()), c.centred);
        // The sprite is compared only on the image expected to be active, so what a hidden image
        // still holds is left open.
        if (c.offset) {
            EXPECT_EQ(cell._iconOffsetted.Get()->sprite(), c.icon);
        }
        if (c.centred) {
            EXPECT_EQ(cell._iconCentered.Get()->sprite(), c.icon);
        }
        EXPECT_EQ(Active(cell._count.Get()), c.countText != nullptr);
        if (c.countText != nullptr) {
            EXPECT_EQ(cell._count.Get()->text(), c.countText);
        }
        // The bonus is shown and hidden through _bonusTransform, which is asked for activeSelf
        // directly, while its text is read from _bonusCount.
        EXPECT_EQ(cell._bonusTransform.Get()->activeSelf(), c.bonusText != nullptr);
        if (c.bonusText != nullptr) {
            EXPECT_EQ(cell._bonusCount.Get()->text(), c.bonusText);
        }
    }
}

TEST_F(CardsPartsTest, ASideCardPicksItsCellLayoutByTheNumberOfFaces) {
    // Pairs of face count and layout index. Only 1, 2, 3 and 6 faces have a layout; 4 and 5 test
    // the gap between them, 0 and 7 the values just outside, and -1 means no layout.
    const std::vector<std::pair<int, int>> table = {{1, 0},  {2, 1},  {3, 2},  {6, 3},
                                                    {0, -1}, {4, -1}, {5, -1}, {7, -1}};
    for (const auto& [faces, layout] : table) {
        EXPECT_EQ(CardSidesViewer::LayoutIndex(faces), layout) << faces << " faces";
    }
}

TEST_F(CardsPartsTest, APanelWithFewerThanThreeSlotsOrMissingLayoutEntriesIsRefused) {
    CardsPanel& panel = BuiltPanel();
    // The untouched panel must pass first, so that the refusals below can be put down to the
    // change made before them.
    EXPECT_NO_THROW(panel.CheckLayout());

    // After the swap the panel holds the shortened copy and the variable named two holds the full
    // list, ready to be put back.
    auto two = panel._cards;
    two.pop_back();
    std::swap(panel._cards, two);
    // Caught by hand rather than with EXPECT_THROW because the message must state both the minimum
    // and the number found.
    try {
        panel.CheckLayout();
        ADD_FAILURE() << "two slots were accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("at least 3 card slots, has 2"), std::string::npos) << e.what();
    }
    // Restores the full list. Without it the next check would still throw for the two slots and
    // prove nothing about the spacings.
    std::swap(panel._cards, two);

    panel._spacings.pop_back();
    EXPECT_THROW(panel.CheckLayout(), std::invalid_argument);
}

TEST_F(CardsPartsTest, TheSpriteEntryOfACategoryAndClearErrorsForMissingOrDoubledOnes) {
    SkillBookSlotConfig config;
    // Entries are filled by position: the fourth value is read back as CircleBorder and the sixth
    // as BattleCardBg, so reordering the struct's fields breaks these checks.
    config._sprites.push_back({SkillCategoryType::General, "", "bg", "ring_general", "", "card_general"});
    config._sprites.push_back({SkillCategoryType::Blue, "die_blue", "bg", "ring_blue", "", "card_blue"});
    EXPECT_EQ(config.GetSprites(SkillCategoryType::Blue).BattleCardBg, "card_blue");
    EXPECT_EQ(config.GetSprites(SkillCategoryType::General).CircleBorder, "ring_general");
    EXPECT_THROW(config.GetSprites(SkillCategoryType::Purple), std::out_of_range);

    // A doubled category is refused at lookup instead of returning the first match "a", and with a
    // different exception type than a missing one.
    SkillBookSlotConfig doubled;
    doubled._sprites.push_back({SkillCategoryType::Green, "", "", "", "", "a"});
    doubled._sprites.push_back({SkillCategoryType::Green, "", "", "", "", "b"});
    EXPECT_THROW(doubled.GetSprites(SkillCategoryType::Green), std::invalid_argument);
}

TEST_F(CardsPartsTest, TheShippedLayoutLoadsAndABadValueIsNamed) {
    const CardsPanelLayout shipped = CardsPanelLayout::LoadFromAssets(RUNECLASH_SOURCE_DIR "/assets");
    EXPECT_EQ(shipped.scales.size(), 3u);
    EXPECT_EQ(shipped.spacings.size(), 3u);
    EXPECT_FLOAT_EQ(shipped.delayShowAnimations, 0.5f);
    EXPECT_FALSE(shipped.firstTittle.empty());
    // A folder that does not exist is no error: the load falls back to the default layout.
    EXPECT_EQ(CardsPanelLayout::LoadFromAssets("/nonexistent").spacings, CardsPanelLayout{}.spacings);

    struct Case {
        const char* json;
        const char* named;
    };
    // Each text holds one bad field, and the expected name points as deep as the fault: the second
    // scale has two numbers instead of three, so "scales[1]"; -5 is the second number of the size,
    // so "cardSize[1]".
    for (const Case& c :
         {Case{R"({"spacings": [0, 10]})", "spacings"},
          Case{R"({"scales": [[1,1,1],[1,1],[1,1,1]]})", "scales[1]"},
          Case{R"({"delayShowAnimations": "slow"})", "delayShowAnimations"},
          Case{R"({"cardSize": [320, -5]})", "cardSize[1]"}, Case{R"({"firstTittle": 3})", "firstTittle"}}) {
        SCOPED_TRACE(c.json);
        try {
            CardsPanelLayout::FromJson(nlohmann::json::parse(c.json), "cards_panel.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("cards_panel.json"), std::string::npos) << message;
            // The quotes belong to the searched text, so a message naming just "scales" does not
            // pass for "scales[1]".
            EXPECT_NE(message.find(std::string("\"") + c.named + "\""), std::string::npos) << message;
        }
    }
}

}  // namespace
