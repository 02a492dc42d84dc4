/*
 * Draws skills from the catalogue in two stages that share one filter, CanOpen. GetRandomSpell
 * walks the scripted order first; when that gives nothing it groups the candidates by level, draws
 * a level by weight and then picks one skill within it. The draw changes the group map, the
 * generator and the queue of preset draws, while the listing of candidates changes no state.
 * Nothing here marks a skill as opened, so the caller must do that before asking for the next one.
 */
#include "game/Skills/SkillRandomizer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/di/ArgumentNullException.h"
#include "game/Configs/Cube/DiceConfigsController.h"
#include "game/Data/IOpenDiceChecker.h"
#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SkillCategoryTypeEqualDiceType.h"
#include "game/Skills/SkillManager.h"

namespace Velto::Velto_Runeclash::Skills {

namespace {

// Kept apart from the world's generator, so that skill draws and the battle do not shift each other.
constexpr std::uint64_t kStream = 0x5C1D5EEDB00CULL;

// Without a current world the seed is 0 ^ kStream, so such draws repeat the same sequence on each
// construction.
std::uint64_t SeedOfWorld() {
    engine::World* world = engine::World::TryCurrent();
    return (world != nullptr ? world->GetRandom().Seed() : 0) ^ kStream;
}

}  // namespace

// The pointers are only stored, not owned, and must outlive this object. The initialisers
// dereference none of them, so the null checks can wait for the body. The seed is read once here;
// a later change of world does not reseed.
SkillRandomizer::SkillRandomizer(SkillManager* spellManager, OpenSkillManager* openSkillManager,
                                 RandomSkillOrderConfig* randomSkillOrderConfig,
                                 Runeclash::Data::IOpenDiceChecker* openDiceChecker,
                                 DiceConfigsController* diceConfigsController)
    : _skillManager(spellManager),
      _openSkillManager(openSkillManager),
      _randomSkillOrderConfig(randomSkillOrderConfig),
      _openDiceChecker(openDiceChecker),
      _diceConfigsController(diceConfigsController),
      _random(SeedOfWorld()) {
    if (spellManager == nullptr) {
        throw engine::di::ArgumentNullException("spellManager");
    }
    if (openSkillManager == nullptr) {
        throw engine::di::ArgumentNullException("openSkillManager");
    }
    if (randomSkillOrderConfig == nullptr) {
        throw engine::di::ArgumentNullException("randomSkillOrderConfig");
    }
    if (openDiceChecker == nullptr) {
        throw engine::di::ArgumentNullException("openDiceChecker");
    }
    if (diceConfigsController == nullptr) {
        throw engine::di::ArgumentNullException("diceConfigsController");
    }
}

bool SkillRandomizer::CanOpen(const ISkill& skill) const {
    const SkillCategoryType category = skill.SkillConfig().SpellCategoryType();
    if (category == SkillCategoryType::General) {
        return true;
    }
    const Runeclash::Data::TypeDice colour = SkillCategoryTypeEqualDiceType::GetEqualTypeDice(category);
    if (colour == Runeclash::Data::TypeDice::noUse) {
        return false;  // Orange has no die
    }
    // A colour without a configured die counts as closed.
    const auto die = _diceConfigsController->GetDiceConfigByType(colour);
    return die != nullptr && _openDiceChecker->HasDice(die->Id);
}

// The manager returns its list by value, so moving the pointers out empties a temporary and leaves
// the registry intact.
std::vector<std::shared_ptr<ISkill>> SkillRandomizer::Candidates() const {
    std::vector<std::shared_ptr<ISkill>> candidates;
    for (auto& skill : _skillManager->GetAllSpellWithoutLevelMax()) {
        if (CanOpen(*skill)) {
            candidates.push_back(std::move(skill));
        }
    }
    return candidates;
}

// A preset draw is used as given, without a range check, and does not advance the generator.
float SkillRandomizer::DrawWeight(float total) {
    if (!_nextDraws.empty()) {
        const float fixed = _nextDraws.front();
        _nextDraws.pop_front();
        return fixed;
    }
    return _random.Range(0.0f, total);
}

std::shared_ptr<ISkill> SkillRandomizer::GetRandomSpell() {
    // Each call starts again at the first entry, so a scripted skill keeps coming back until the
    // open-skill manager reports it. A hit here uses no random draw.
    for (const auto& config : _randomSkillOrderConfig->Skills()) {
        if (config == nullptr || !_skillManager->HasSkill(*config) ||
            _openSkillManager->HasOpenSkill(*config)) {
            continue;
        }
        auto skill = _skillManager->GetSpellByType(config->GetSkillType());
        if (CanOpen(*skill)) {
            return skill;
        }
    }

    // Groups in the order their level first appears in the catalogue.
    _skillsByRarity.clear();
    // The map sorts by level, so the order of first appearance is kept separately; the walk over
    // the weights follows it.
    std::vector<int> levels;
    for (auto& skill : Candidates()) {
        auto& group = _skillsByRarity[skill->Level()];
        if (group.empty()) {
            levels.push_back(skill->Level());
        }
        group.push_back(std::move(skill));
    }
    std::vector<float> weights;
    float total = 0.0f;
    for (const int level : levels) {
        const auto& chances = _randomSkillOrderConfig->RarityDropChancesList();
        const auto found = std::find_if(chances.begin(), chances.end(), [&](const RarityDropChance& chance) {
            return chance.RarityLevel == level;
        });
        // A level without a configured chance weighs 0 and cannot win the walk below.
        weights.push_back(found != chances.end() ? found->DropChance : 0.0f);
        total += weights.back();
    }

    int chosen = 0;  // every weight 0: a closed skill
    bool found = false;
    float r = DrawWeight(total);
    // With levels 0, 1, 2 weighing 60, 30, 10 and r = 75, level 0 fails and leaves 15, which is
    // below 30, so level 1 is chosen. The number of skills in a group does not change its level's
    // chance.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (r < weights[i]) {
            chosen = levels[i];
            found = true;
            break;
        }
        r -= weights[i];
    }
    if (!found) {
        // r at the total: the last group that has a weight.
        for (std::size_t i = levels.size(); i-- > 0;) {
            if (weights[i] > 0.0f) {
                chosen = levels[i];
                break;
            }
        }
    }
    // Uses find so that a missing level 0 is not added as an empty group. A group that is found
    // holds at least one skill, because it is created together with its first.
    const auto group = _skillsByRarity.find(chosen);
    if (group == _skillsByRarity.end()) {
        return nullptr;
    }
    return group->second[static_cast<std::size_t>(_random.Range(0, static_cast<int>(group->second.size())))];
}

// The stable sort keeps registration order among skills of equal level.
std::vector<std::shared_ptr<ISkill>> SkillRandomizer::GetSkillListWithSelectedRarity() const {
    std::vector<std::shared_ptr<ISkill>> candidates = Candidates();
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->Level() < b->Level(); });
    return candidates;
}

}  // namespace Velto::Velto_Runeclash::Skills
