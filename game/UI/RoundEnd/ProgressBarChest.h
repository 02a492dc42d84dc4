#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

namespace engine::ui {
class FeedbackPlayer;
class Image;
class Text;
}  // namespace engine::ui
namespace Velto::Velto_Runeclash::RoundReward {
class IWaveProgress;
class RewardManager;
}  // namespace Velto::Velto_Runeclash::RoundReward

namespace Velto::Runeclash::UI {

// The wave bar of a round-end screen, ending at the earned chest: the chest's sprite and a feedback player
// per chest index, whose content fills the bar and calls UpdateWaveText (chest k: k + 1 calls reach the
// waves played). A chest index outside the tables shows no chest and plays nothing.
class ProgressBarChest final : public engine::Component, public engine::di::IInjectable {
public:
    static constexpr int kChestCount = 4;

    // Authored.
    engine::Ref<engine::ui::Image> _frontLine;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Image> _chest;
    std::vector<std::string> _chestSprites;
    std::vector<engine::Ref<engine::ui::FeedbackPlayer>> _feedbackPlayer;

    void InjectFrom(engine::di::Container& container) override;
    // Either may be missing: the bar then shows no waves and no chest.
    void Construct(Velto_Runeclash::RoundReward::IWaveProgress* enemyAI,
                   Velto_Runeclash::RoundReward::RewardManager* rewardManager);

    // Throws std::invalid_argument unless there is a named sprite and a feedback player for each of the
    // kChestCount chests. The builder calls it once the bar is made; the creation step again.
    void CheckTables() const;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // From the start: no waves, the bar empty, the chest's sprite, its feedback played.
    void Show();
    void UpdateIconChest();
    // Adds the waves played / (chest index + 1) to the count shown.
    void UpdateWaveText();
    float CurrentWaveCount() const { return _currentWaveCount; }
    // The reward manager's chest index; -1 without one.
    int ChestIndex() const;
    // "{0}/{1} waves".
    static std::string WavesText(int waves, int all);

private:
    bool InTables(int index) const { return index >= 0 && index < kChestCount; }
    void WriteText();

    Velto_Runeclash::RoundReward::IWaveProgress* _enemyAI = nullptr;
    Velto_Runeclash::RoundReward::RewardManager* _rewardManager = nullptr;
    float _currentWaveCount = 0.0f;
};

}  // namespace Velto::Runeclash::UI
