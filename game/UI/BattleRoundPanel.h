#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Configs/Upgrades/TypeTriggerUpgrade.h"
#include "game/UI/BasePanel.h"
#include "game/Utils/GameEvent.h"

class EnemyAI;
class HealthBarsContainer;
class RoundDataManager;
namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroupFeedback;
class FeedbackPlayer;
class Slider;
class Text;
}  // namespace engine::ui
namespace Velto::Runeclash::Data {
class GameBalance;
}

namespace Velto::Runeclash::UI {

class CardsPanel;
class ShowTextAnimation;

// The battle screen: the wave counter ("wave  2/5", "last wave" pulsing once the last wave is out) and the
// wave banner, the round's experience bar with its "12/40 xp", the selected skills' row, the battle-speed
// selector and a debug speed slider (shown only when the balance asks for it).
//
// It hands the upgrade offers to the card panel: on the round data's UpgradeReached it pauses the round,
// fades the experience bar and the health bars out and shows the card panel, which lays out the offer once
// shown; on RoundUpgradeReceived it hides the card panel, fades them back in and lets the round go on. A
// round's end fades them out.
//
// The experience bar and the slider are set without notifying by the screen itself (the show step, the
// snap-back, the hide step), so that only a player's move on the slider sends a speed. An ExpCap of 0 shows
// an empty bar.
class BattleRoundPanel final : public BasePanel {
public:
    static constexpr int kWaveFontSize = 22;  // "last wave" pulses up to kWaveFontSize + kWavePulse
    static constexpr int kWavePulse = 3;
    static constexpr int kExpFontSize = 22;

    // Authored.
    engine::Ref<CardsPanel> _cardsPanel;
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayerSliderExp;
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayerHealthBarsContainer;
    engine::Ref<engine::ui::Text> _waveText;
    engine::Ref<engine::ui::Text> _expText;
    engine::Ref<ShowTextAnimation> _showTextAnimation;
    engine::Ref<engine::ui::FeedbackPlayer> _feedbackPlayerDamageText;
    engine::Ref<HealthBarsContainer> _healthBars;
    engine::Ref<engine::ui::Slider> _sliderUpgradeProgress;
    engine::Ref<engine::ui::Slider> _debugGameSpeedSlider;
    std::vector<engine::Ref<engine::GameObject>> _objectSkill;

    using InjectBase = BasePanel;
    void InjectFrom(engine::di::Container& container) override;
    // Subscribes at once (the screen may stay hidden, and unawoken, for a long time). The balance and the
    // round data are the project's and the enemy AI the game scene's: all outlive the screen. Any may be
    // missing in a test scene (no waves, no offers, no slider then).
    void Construct(Velto::Runeclash::Data::GameBalance* balance, RoundDataManager* roundDataManager,
                   EnemyAI* enemyAI);
    UIPanels PanelType() const override { return UIPanels::Battle; }

    void Update() override;
    void OnDestroy() override;
    ~BattleRoundPanel() override;

    // reset false switches every object of _objectSkill on, true switches them all off.
    void EnabledObjectSkillFeedback(bool reset);

    engine::ui::FeedbackPlayer* FeedbackPlayerDamageText() const { return _feedbackPlayerDamageText.Get(); }
    HealthBarsContainer* HealthBars() const { return _healthBars.Get(); }

    // "wave  {current}/{count}", the current wave at least 1.
    static std::string WaveLabel(int spawned, int count);
    // "{progress rounded down}/{cap} xp".
    static std::string ExpLabel(float progress, int cap);
    // The progress rounded down (0 when it is not a number).
    static std::int64_t ExpWhole(float progress);
    // The bar's share: progress / cap, 0 for a cap of 0 or less (or a share that is not a number).
    static float ExpShare(float progress, int cap);
    // 22 + 3 x (1 - |r - 1|) with r = t mod 2, rounded to whole points.
    static int LastWaveFontSize(float gameTime);

protected:
    engine::async::Task<> OnShow() override;
    engine::async::Task<> OnHide() override;

private:
    void OnUpgradeReached(Velto::TypeTriggerUpgrade type);
    void OnRoundUpgradeReceived(Velto::GameEvent e, const std::any& payload);
    void OnRoundEnemyWaveSpawned(Velto::GameEvent e, const std::any& payload);
    void OnRoundEnded(Velto::GameEvent e, const std::any& payload);
    void OnDebugSliderChanged(float value);
    void RefreshWaveText();
    // alpha from -> to on the experience bar and the health bars.
    void Fade(float from, float to);
    void TakeCanvasGroupFeedbacks();
    bool DebugSliderOn() const;
    bool CardsShown() const;
    void Unsubscribe();

    Velto::Runeclash::Data::GameBalance* _balance = nullptr;
    RoundDataManager* _roundManager = nullptr;
    EnemyAI* _enemyAI = nullptr;
    engine::ui::CanvasGroupFeedback* _canvasGroupSliderExp = nullptr;
    engine::ui::CanvasGroupFeedback* _canvasGroupHealthBarsContainer = nullptr;
    float _lastSliderValue = 1.0f;
    // What the experience text shows (by the text's instance id; 0: unknown), so it is formatted only when
    // the whole experience or the cap changes.
    int _expShownOn = 0;
    std::int64_t _expShownWhole = 0;
    int _expShownCap = 0;
    engine::EventHandlerId _upgradeReachedHandler = 0;
    engine::EventHandlerId _sliderHandler = 0;
    bool _subscribed = false;
};

}  // namespace Velto::Runeclash::UI
