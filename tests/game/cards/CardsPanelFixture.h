#pragma once

#include <any>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/UnobservedErrors.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/Configs/Upgrades/DiceUpgradeNewDice.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/ImplRuneclash/UpgradeSolver.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "support/GameBootFixture.h"

namespace cards_test {

using Velto::BattleUpgradesConfig;
using Velto::TypeTriggerUpgrade;
using Velto::Runeclash::UI::Card;
using Velto::Runeclash::UI::CardsPanel;

// Offers the cards a test queued, one offer per request; an empty queue offers nothing. Records what the
// panel asked and what it reported as picked.
class QueuedSolver final : public Velto::Runeclash::UpgradeSolver {
public:
    QueuedSolver() : UpgradeSolver(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}

    CardList GetUpgrades(TypeTriggerUpgrade type, int count) override {
        requests.push_back({type, count});
        if (failNext) {
            failNext = false;
            throw std::runtime_error("the offer could not be built");
        }
        if (offers.empty()) {
            return {};
        }
        CardList offer = offers.front();
        offers.pop_front();
        return offer;
    }
    void RefreshLastPicked(const CardList& picked) override { refreshed.push_back(picked); }

    struct Request {
        TypeTriggerUpgrade type;
        int count;
    };
    std::deque<CardList> offers;
    std::vector<Request> requests;
    std::vector<CardList> refreshed;
    bool failNext = false;
};

// The whole game, headless, with the card panel of its scene fed by a QueuedSolver. Presses go through the
// UI's event system at the centre of the element's rectangle on screen.
class CardsPanelFixture : public testing_support::GameBootFixture {
protected:
    static constexpr int kPointer = 9;

    void SetUp() override {
        _previousHandler = engine::async::SetUnobservedErrorHandler(
            [this](std::exception_ptr error) { reported.push_back(engine::ErrorMessage(error)); });
        world().Extension<engine::render::RenderSystem>().SetScreenSize({1080, 1920});
        Boot(nullptr, 1);  // a returning player: the round starts when the test says
        panel = FindPanel();
        if (panel == nullptr) {
            throw std::runtime_error("the game scene has no card panel");
        }
        panel->SetUpgradeSolver(&solver);
        Project<Velto::GlobalGameEventBus>().SubscribeTo(
            Velto::GameEvent::RoundUpgradePicked,
            Velto::GlobalGameEventBus::Handler::Make(
                this, 1, [this](Velto::GameEvent, const std::any& payload) {
                    const auto* cards = std::any_cast<BattleUpgradesConfig::CardList>(&payload);
                    picks.push_back(cards != nullptr ? *cards : BattleUpgradesConfig::CardList{});
                    pickFrames.push_back(frame);
                }));
    }
    void TearDown() override {
        GameBootFixture::TearDown();
        engine::async::SetUnobservedErrorHandler(_previousHandler);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Step();
            ++frame;
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    CardsPanel* FindPanel() const {
        engine::Scene* scene = _app.GameScene();
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<CardsPanel>(true)) {
                return found;
            }
        }
        return nullptr;
    }

    static engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
        if (root.name() == name) {
            return &root;
        }
        for (int i = 0; i < root.transform().childCount(); ++i) {
            if (engine::GameObject* found = FindNamed(root.transform().GetChild(i).gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    engine::GameObject& Named(const std::string& name) {
        engine::GameObject* found = FindNamed(panel->gameObject(), name);
        if (found == nullptr) {
            throw std::runtime_error("no object " + name + " in the card panel");
        }
        return *found;
    }
    Card& Slot(int index) { return *panel->_cards[static_cast<std::size_t>(index)].Get(); }

    // A press and release at the centre of the element's rectangle on screen.
    void Press(const std::string& name) {
        engine::ui::UiSystem::Current().UpdateLayout();
        const engine::render::Rect rect = engine::ui::RectTransform::Of(Named(name)).screenRect();
        const glm::vec2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
        auto& events = engine::ui::EventSystem::Current();
        events.PointerDown(centre, kPointer);
        events.PointerUp(centre, kPointer);
    }

    // Die cards of the balance's dice, titled "Card 1", "Card 2", ...
    BattleUpgradesConfig::CardList DieCards(int count) {
        BattleUpgradesConfig::CardList cards;
        const auto& dice = _app.Balance().DiceIds;
        for (int i = 0; i < count; ++i) {
            auto card = std::make_shared<Velto::DiceUpgradeNewDice>();
            card->DiceId = dice[static_cast<std::size_t>(i) % dice.size()].Id;
            card->SetTittle("Card " + std::to_string(i + 1));
            cards.push_back(card);
        }
        return cards;
    }

    // Starts a round; its first offer (Cube) is the first queued one.
    void StartRound() {
        PressStart();
        Frames(2);
    }
    // An in-round level-up offer.
    void LevelUp(TypeTriggerUpgrade type = TypeTriggerUpgrade::Classic) {
        Rounds().UpgradeReached.Invoke(type);
        Frames(2);
    }
    // Steps until the panel is fully hidden (its object off); false when it did not within 5 s.
    bool UntilHidden() {
        return StepUntil([this] { return !panel->gameObject().activeSelf(); }, 300);
    }
    // The round's first offer of cards, picked with its first card, so later offers show the take-all.
    void FirstPickOfTheRound() {
        solver.offers.push_back(DieCards(3));
        StartRound();
        Press("Card1");
        Seconds(1.0f);
        ASSERT_TRUE(UntilHidden());
    }

    CardsPanel* panel = nullptr;
    QueuedSolver solver;
    std::vector<BattleUpgradesConfig::CardList> picks;
    std::vector<int> pickFrames;
    std::vector<std::string> reported;
    int frame = 0;

private:
    engine::async::UnobservedErrorHandler _previousHandler;
};

}  // namespace cards_test
