/*
 * Shows the waves played as a count that grows in steps, together with the chest the reward
 * manager names. Show resets the count and starts the feedback player of that chest; each later
 * UpdateWaveText call adds one share of the waves and rewrites the text. The chest index is asked
 * for anew at each use, and InTables guards every lookup made with it. CheckTables makes those
 * lookups valid by refusing tables of another size.
 */
#include "game/UI/RoundEnd/ProgressBarChest.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/RoundReward/IWaveProgress.h"
#include "game/RoundReward/RewardManager.h"

namespace Velto::Runeclash::UI {

void ProgressBarChest::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<Velto_Runeclash::RoundReward::IWaveProgress>(),
              container.TryResolve<Velto_Runeclash::RoundReward::RewardManager>());
}

void ProgressBarChest::Construct(Velto_Runeclash::RoundReward::IWaveProgress* enemyAI,
                                 Velto_Runeclash::RoundReward::RewardManager* rewardManager) {
    _enemyAI = enemyAI;
    _rewardManager = rewardManager;
}

void ProgressBarChest::Awake() {
    CheckTables();
}

void ProgressBarChest::CheckTables() const {
    // The size is compared first because none_of is true for an empty list, which would otherwise
    // pass.
    const bool sprites = _chestSprites.size() == kChestCount &&
                         std::none_of(_chestSprites.begin(), _chestSprites.end(),
                                      [](const std::string& name) { return name.empty(); });
    if (!sprites) {
        throw std::invalid_argument("ProgressBarChest needs a named sprite for each of its " +
                                    std::to_string(kChestCount) + " chests, not " +
                                    std::to_string(_chestSprites.size()));
    }
    const bool players =
        _feedbackPlayer.size() == kChestCount &&
        std::all_of(_feedbackPlayer.begin(), _feedbackPlayer.end(),
                    [](const engine::Ref<engine::ui::FeedbackPlayer>& p) { return p.Get(); });
    if (!players) {
        throw std::invalid_argument("ProgressBarChest needs a feedback player for each of its " +
                                    std::to_string(kChestCount) + " chests");
    }
}

int ProgressBarChest::ChestIndex() const {
    return _rewardManager != nullptr ? _rewardManager->GetChestIndex() : -1;
}

std::string ProgressBarChest::WavesText(int waves, int all) {
    return std::to_string(waves) + "/" + std::to_string(all) + " waves";
}

void ProgressBarChest::WriteText() {
    if (engine::ui::Text* text = _text.Get()) {
        const int all = _enemyAI != nullptr ? _enemyAI->WavesCount() : 0;
        // Rounding up turns a partial count into whole waves, and the clamp keeps it at or below
        // the total. The inner max keeps the upper bound from falling below 0, since std::clamp
        // requires ordered bounds.
        const int shown = std::clamp(static_cast<int>(std::ceil(_currentWaveCount)), 0, std::max(0, all));
        text->SetText(WavesText(shown, all));
    }
}

void ProgressBarChest::Show() {
    // Reset before the feedback plays, because UpdateWaveText adds to this count; a count kept
    // from an earlier showing would be included in the new one.
    _currentWaveCount = 0.0f;
    if (engine::ui::Image* line = _frontLine.Get()) {
        line->SetFillAmount(0.0f);
    }
    if (engine::ui::Image* chest = _chest.Get()) {
        chest->SetSprite("");
    }
    UpdateIconChest();
    WriteText();
    const int index = ChestIndex();
    if (InTables(index)) {
        if (engine::ui::FeedbackPlayer* player = _feedbackPlayer[static_cast<std::size_t>(index)].Get()) {
            player->Play();
        }
    }
}

void ProgressBarChest::UpdateIconChest() {
    engine::ui::Image* chest = _chest.Get();
    if (chest == nullptr) {
        return;
    }
    const int index = ChestIndex();
    // The object is switched both ways, so a chest hidden for an index outside the tables comes
    // back once the index is valid.
    chest->gameObject().SetActive(InTables(index));
    chest->SetSprite(InTables(index) ? _chestSprites[static_cast<std::size_t>(index)] : std::string());
}

void ProgressBarChest::UpdateWaveText() {
    const int index = ChestIndex();
    // Also protects the division below: index -1 would make the divisor 0.
    if (!InTables(index)) {
        return;
    }
    const int played = _enemyAI != nullptr ? _enemyAI->CounterWaves() : 0;
    // With chest index 1 and 5 waves played, each call adds 2.5: the first shows 3 (2.5 rounded
    // up), the second 5. The sum is kept as a float so that the rounding does not build up.
    _currentWaveCount += static_cast<float>(played) / static_cast<float>(index + 1);
    WriteText();
}

void ProgressBarChest::OnDisable() {
    // Restores the players of all chests, not just the current one, as the index may differ from
    // the one Show used.
    for (const auto& player : _feedbackPlayer) {
        if (engine::ui::FeedbackPlayer* p = player.Get()) {
            p->Restore();
        }
    }
}

void ProgressBarChest::OnDestroy() {
    if (engine::ui::Image* chest = _chest.Get()) {
        engine::tween::KillTweensOf(chest);
    }
}

}  // namespace Velto::Runeclash::UI
