/*
 * Picks the name of the element to press on an open card offer. It walks the panel's cards for
 * what they bring, but counts a card only if the screen listing has its button as interactable. A
 * new die wins at once, then the highest power above 0, then take-all, then a card of lesser
 * worth. Without a panel only take-all and the listed names are left to go by.
 */
#include "game/Autoplay/AutoplayCardRule.h"

#include "engine/core/GameObject.h"
#include "game/Configs/Upgrades/DiceUpgradeSide.h"
#include "game/Configs/Upgrades/SkillUpgradeCardConfig.h"
#include "game/Skills/ISkill.h"
#include "game/UI/CardsPanel/Card.h"
#include "game/UI/CardsPanel/CardsPanel.h"

namespace {

using Velto::Runeclash::UI::UiListing;

// Matches the name on the card screen only, since other screens may use the same element name.
// Returns a pointer into the given list, valid only while that list is unchanged.
const UiListing::Entry* Listed(const std::vector<UiListing::Entry>& entries, const std::string& name) {
    for (const UiListing::Entry& entry : entries) {
        if (entry.screen == "Cards" && entry.element.name == name && entry.element.interactable) {
            return &entry;
        }
    }
    return nullptr;
}

// -1 for a card that shows no power.
int PowerOf(const Velto::DiceUpgradeConfigBase& upgrade) {
    // The upgrade type decides which derived class the reference is cast to, so the type must
    // match the real object.
    switch (upgrade.UpgradeType) {
        case Velto::UpgradeType::Sides:
            return static_cast<const Velto::DiceUpgradeSide&>(upgrade).TotalPointsUp;
        case Velto::UpgradeType::Skill: {
            const auto& skill = static_cast<const Velto::SkillUpgradeCardConfig&>(upgrade).PickedSkill;
            return skill != nullptr ? skill->Level() : -1;
        }
        case Velto::UpgradeType::Dice:
            break;
    }
    return -1;
}

}  // namespace

std::optional<std::string> AutoplayCardRule::Choose(const Velto::Runeclash::UI::CardsPanel* panel,
                                                    const std::vector<UiListing::Entry>& entries) {
    std::optional<std::string> best;
    int bestPower = -1;
    if (panel != nullptr) {
        for (const auto& ref : panel->_cards) {
            const Velto::Runeclash::UI::Card* card = ref.Get();
            if (card == nullptr || card->CurrentUpgrade() == nullptr || card->_button.Get() == nullptr) {
                continue;
            }
            const std::string& name = card->_button->gameObject().name();
            if (Listed(entries, name) == nullptr) {
                continue;
            }
            const Velto::DiceUpgradeConfigBase& upgrade = *card->CurrentUpgrade();
            if (upgrade.UpgradeType == Velto::UpgradeType::Dice) {
                return name;
            }
            const int power = PowerOf(upgrade);
            // The strict comparison keeps the first card on a tie: powers 2, 3, 3 give the second
            // card. Starting from -1 means a card without a power is never chosen here, while one
            // of power 0 is kept for later.
            if (power > bestPower) {
                bestPower = power;
                best = name;
            }
        }
    }
    if (best && bestPower > 0) {
        return best;
    }
    if (Listed(entries, kTakeAllName) != nullptr) {
        return std::string(kTakeAllName);
    }
    if (best) {
        return best;
    }
    // Reached when no card had a power and take-all is not offered. It goes by the listing alone,
    // taking the first interactable element whose name starts with "Card".
    for (const UiListing::Entry& entry : entries) {
        if (entry.screen == "Cards" && entry.element.interactable &&
            entry.element.name.rfind("Card", 0) == 0) {
            return entry.element.name;
        }
    }
    return std::nullopt;
}
