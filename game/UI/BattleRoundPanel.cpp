/*
 * Keeps the battle screen in step with the round and pauses the round for an upgrade offer.
 * Construct subscribes to the round data, the event bus and the debug slider, and Unsubscribe
 * undoes it from whichever of OnDestroy and the destructor comes first. Update polls the progress
 * and the wave each frame, while the handlers deal with single events. An offer runs as a pair:
 * OnUpgradeReached fades out and pauses, and OnRoundUpgradeReceived reverses both.
 */
#include "game/UI/BattleRoundPanel.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameBalance.h"
#include "game/Data/RoundDataManager.h"
#include "game/Players/EnemyAI.h"
#include "game/UI/CardsPanel/CardsPanel.h"
#include "game/UI/ShowTextAnimation.h"

namespace Velto::Runeclash::UI {

namespace {

engine::ui::CanvasGroupFeedback* FirstCanvasGroupFeedback(engine::ui::FeedbackPlayer* player) {
    if (player == nullptr) {
        return nullptr;
    }
    const std::vector<engine::ui::CanvasGroupFeedback*> found =
        player->FeedbacksOf<engine::ui::CanvasGroupFeedback>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void BattleRoundPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void BattleRoundPanel::Construct(Velto::Runeclash::Data::GameBalance* balance,
                                 RoundDataManager* roundDataManager, EnemyAI* enemyAI) {
    // A second injection must first drop the old handlers, while the stored manager is still the
    // one that holds them.
    Unsubscribe();
    _balance = balance;
    _roundManager = roundDataManager;
    _enemyAI = enemyAI;
    if (_roundManager != nullptr) {
        _upgradeReachedHandler = _roundManager->UpgradeReached.Add(
            [this](Velto::TypeTriggerUpgrade type) { OnUpgradeReached(type); });
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->SubscribeTo(Velto::GameEvent::RoundUpgradeReceived, this,
                         &BattleRoundPanel::OnRoundUpgradeReceived);
        bus->SubscribeTo(Velto::GameEvent::RoundEnemyWaveSpawned, this,
                         &BattleRoundPanel::OnRoundEnemyWaveSpawned);
        bus->SubscribeTo(Velto::GameEvent::RoundEnded, this, &BattleRoundPanel::OnRoundEnded);
    }
    if (engine::ui::Slider* slider = _debugGameSpeedSlider.Get()) {
        _sliderHandler = slider->onValueChanged().AddListener([this](float v) { OnDebugSliderChanged(v); });
    }
    TakeCanvasGroupFeedbacks();
    _subscribed = true;
}

BattleRoundPanel::~BattleRoundPanel() {
    Unsubscribe();
}

void BattleRoundPanel::OnDestroy() {
    if (engine::ui::Slider* bar = _sliderUpgradeProgress.Get()) {
        engine::tween::KillTweensOf(bar);
    }
    Unsubscribe();
}

void BattleRoundPanel::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    // Lowered first, so the destructor's call after OnDestroy does nothing and no handler is
    // removed twice.
    _subscribed = false;
    if (_roundManager != nullptr) {
        _roundManager->UpgradeReached.Remove(_upgradeReachedHandler);
    }
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->UnsubscribeFrom(Velto::GameEvent::RoundUpgradeReceived, this,
                             &BattleRoundPanel::OnRoundUpgradeReceived);
        bus->UnsubscribeFrom(Velto::GameEvent::RoundEnemyWaveSpawned, this,
                             &BattleRoundPanel::OnRoundEnemyWaveSpawned);
        bus->UnsubscribeFrom(Velto::GameEvent::RoundEnded, this, &BattleRoundPanel::OnRoundEnded);
    }
    if (engine::ui::Slider* slider = _debugGameSpeedSlider.Get()) {
        slider->onValueChanged().RemoveListener(_sliderHandler);
    }
}

void BattleRoundPanel::TakeCanvasGroupFeedbacks() {
    // Only the first canvas group fade of each player is kept; a player without one leaves a null
    // pointer that Fade skips.
    _canvasGroupSliderExp = FirstCanvasGroupFeedback(_feedbackPlayerSliderExp.Get());
    _canvasGroupHealthBarsContainer = FirstCanvasGroupFeedback(_feedbackPlayerHealthBarsContainer.Get());
}

std::string BattleRoundPanel::WaveLabel(int spawned, int count) {
    // A wave number below 1 is shown as 1, so 0 of 5 reads 1/5.
    return "wave  " + std::to_string(spawned < 1 ? 1 : spawned) + "/" + std::to_string(count);
}

std::int64_t BattleRoundPanel::ExpWhole(float progress) {
    // Converting infinity or NaN to an integer is undefined, so those become 0; 12.9 becomes 12.
    return static_cast<std::int64_t>(std::isfinite(progress) ? std::floor(progress) : 0.0f);
}

std::string BattleRoundPanel::ExpLabel(float progress, int cap) {
    return std::to_string(ExpWhole(progress)) + "/" + std::to_string(cap) + " xp";
}

float BattleRoundPanel::ExpShare(float progress, int cap) {
    if (cap <= 0) {
        return 0.0f;
    }
    // 12 of 40 gives 0.3. The result is not clamped here, so 50 of 40 gives 1.25.
    const float share = progress / static_cast<float>(cap);
    return std::isfinite(share) ? share : 0.0f;
}

int BattleRoundPanel::LastWaveFontSize(float gameTime) {
    // The remainder r runs from 0 up to 2 and the size follows a triangle: 22 at time 0, 24 at 0.5
    // (1.5 rounds up to 2), 25 at 1, and back to 22 at 2.
    const float r = gameTime - 2.0f * std::floor(gameTime / 2.0f);
    return kWaveFontSize + static_cast<int>(std::lround(kWavePulse * (1.0f - std::fabs(r - 1.0f))));
}

bool BattleRoundPanel::DebugSliderOn() const {
    return _balance != nullptr && _balance->DebugGameSpeedSlider;
}

bool BattleRoundPanel::CardsShown() const {
    const CardsPanel* cards = _cardsPanel.Get();
    return cards != nullptr && cards->IsShown();
}

void BattleRoundPanel::RefreshWaveText() {
    engine::ui::Text* text = _waveText.Get();
    if (text == nullptr || _enemyAI == nullptr) {
        return;
    }
    text->SetText(WaveLabel(_enemyAI->CurrentWave(), _enemyAI->WavesCount()));
}

engine::async::Task<> BattleRoundPanel::OnShow() {
    RefreshWaveText();
    if (engine::ui::Slider* slider = _debugGameSpeedSlider.Get()) {
        // Show the speed in force without calling the listener, which would send it out again as a
        // player's choice.
        slider->SetValueWithoutNotify(engine::Time::timeScale());
        slider->gameObject().SetActive(DebugSliderOn());
    }
    return {};
}

engine::async::Task<> BattleRoundPanel::OnHide() {
    if (engine::ui::Text* text = _expText.Get()) {
        text->SetText("");
        // The text was cleared without touching the remembered numbers, so forget which text was
        // filled; the next Update then writes it again even if the numbers are the same.
        _expShownOn = 0;
        text->SetFontSize(kExpFontSize);
    }
    if (engine::ui::Slider* bar = _sliderUpgradeProgress.Get()) {
        bar->SetValueWithoutNotify(0.0f);
    }
    return {};
}

void BattleRoundPanel::Update() {
    if (_roundManager != nullptr) {
        const RoundData& round = _roundManager->CurrentRound();
        if (engine::ui::Text* text = _expText.Get()) {
            const std::int64_t whole = ExpWhole(round.Progress);
            // Going from 12.2 to 12.9 keeps the label, so no string is built; reaching 13 or a new
            // cap rewrites it. The instance id catches a replaced text object.
            if (text->GetInstanceID() != _expShownOn || whole != _expShownWhole ||
                round.ExpCap != _expShownCap) {
                text->SetText(ExpLabel(round.Progress, round.ExpCap));
                _expShownOn = text->GetInstanceID();
                _expShownWhole = whole;
                _expShownCap = round.ExpCap;
            }
        }
        if (engine::ui::Slider* bar = _sliderUpgradeProgress.Get()) {
            // The bar is set at each update from the unrounded progress, so it also moves between
            // whole points.
            bar->SetValueWithoutNotify(ExpShare(round.Progress, round.ExpCap));
        }
    }
    // The spawn handler writes a numbered label for the last wave too; this replaces it at the
    // next update and keeps doing so while that wave is current.
    if (_enemyAI != nullptr && _enemyAI->CurrentWave() == _enemyAI->WavesCount()) {
        if (engine::ui::Text* text = _waveText.Get()) {
            text->SetText("last wave");
            text->SetFontSize(LastWaveFontSize(engine::Time::time()));
        }
    }
}

void BattleRoundPanel::Fade(float from, float to) {
    // Construct may have found no fades, so look again before giving up.
    if (_canvasGroupSliderExp == nullptr || _canvasGroupHealthBarsContainer == nullptr) {
        TakeCanvasGroupFeedbacks();
    }
    const auto play = [from, to](engine::ui::CanvasGroupFeedback* fade, engine::ui::FeedbackPlayer* player) {
        if (fade == nullptr || player == nullptr) {
            return;
        }
        // The ends are written before the player starts: 1 to 0 fades out, 0 to 1 fades in. Each
        // player is handled alone, so a missing one does not stop the other.
        fade->RemapZero = from;
        fade->RemapOne = to;
        player->Initialization();
        player->Play();
    };
    play(_canvasGroupSliderExp, _feedbackPlayerSliderExp.Get());
    play(_canvasGroupHealthBarsContainer, _feedbackPlayerHealthBarsContainer.Get());
}

void BattleRoundPanel::OnUpgradeReached(Velto::TypeTriggerUpgrade type) {
    Fade(1.0f, 0.0f);
    // Paused before the card panel shows: an offer with nothing to pick is answered at once, inside the
    // show, and its resume must come after this pause.
    if (_roundManager != nullptr) {
        _roundManager->SetPauseRound(true);
    }
    CardsPanel* cards = _cardsPanel.Get();
    if (cards == nullptr) {
        return;
    }
    // The show may have to wait for a running hide, so the callback holds a checked reference
    // instead of a raw pointer that could dangle by then.
    const engine::Ref<CardsPanel> ref(cards);
    cards->Show([ref, type] {
        if (CardsPanel* shown = ref.Get()) {
            shown->ShowCards(type, true);
        }
    });
}

void BattleRoundPanel::OnRoundUpgradeReceived(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    if (CardsPanel* cards = _cardsPanel.Get()) {
        cards->Hide();
    }
    Fade(0.0f, 1.0f);
    if (_roundManager != nullptr) {
        _roundManager->SetPauseRound(false);
    }
    // Undo the lock that OnDebugSliderChanged sets when the slider is moved during an offer.
    if (engine::ui::Slider* slider = _debugGameSpeedSlider.Get()) {
        slider->SetInteractable(true);
    }
}

void BattleRoundPanel::OnRoundEnemyWaveSpawned(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    if (_enemyAI == nullptr) {
        return;
    }
    RefreshWaveText();
    const int wave = _enemyAI->CurrentWave() < 1 ? 1 : _enemyAI->CurrentWave();
    if (ShowTextAnimation* banner = _showTextAnimation.Get()) {
        banner->PlayAnimation("wave  " + std::to_string(wave));
    }
}

void BattleRoundPanel::OnRoundEnded(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    Fade(1.0f, 0.0f);
}

void BattleRoundPanel::OnDebugSliderChanged(float value) {
    if (!DebugSliderOn()) {
        return;
    }
    engine::ui::Slider* slider = _debugGameSpeedSlider.Get();
    // While the cards are up a move is refused: with 1 last accepted, a drag to 2 jumps back to 1
    // and the slider locks until the upgrade is received. The quiet setter keeps this handler from
    // calling itself.
    if (CardsShown()) {
        if (slider != nullptr) {
            slider->SetInteractable(false);
            slider->SetValueWithoutNotify(_lastSliderValue);
        }
        return;
    }
    _lastSliderValue = value;
    if (GlobalGameEventBus* bus = EventBus()) {
        bus->DispatchEvent(Velto::GameEvent::RoundTimeSpeedReceived, std::any(value));
    }
}

void BattleRoundPanel::EnabledObjectSkillFeedback(bool reset) {
    for (const engine::Ref<engine::GameObject>& object : _objectSkill) {
        if (engine::GameObject* o = object.Get()) {
            o->SetActive(!reset);
        }
    }
}

}  // namespace Velto::Runeclash::UI
