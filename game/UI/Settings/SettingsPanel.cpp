/*
 * Carries values between the settings store, the rows and the systems they control. StoredValue
 * reads a value in the kind its row needs, and Awake shows it in the row. Later row changes and
 * Init's first pass both go through ChangeSetting, which stores the value and then applies it by
 * key. Awake and Init share one row list, built by whichever runs first. OnShow and OnHide run the
 * same feedback in opposite directions and use _pauseHeld to pair the pause events.
 */
#include "game/UI/Settings/SettingsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/haptics/HapticPreset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroupFeedback.h"
#include "engine/ui/FeedbackPlayer.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameBalance.h"
#include "game/Core/ApplicationInfo.h"
#include "game/HapticManager/HapticManager.h"
#include "game/Saves/Data/GameSettingsData.h"
#include "game/SoundManager/SoundManager.h"
#include "game/UI/BattleRoundPanel.h"
#include "game/UI/HealthBar/HealthBarsContainer.h"
#include "game/UI/Settings/SettingsContent.h"
#include "game/UI/UIHandler.h"

namespace Velto::Runeclash::UI {

namespace {

// Brings a volume into 0..1: 1.7 becomes 1 and -0.2 becomes 0. NaN and infinity are caught first
// and give full volume, since clamping cannot bring NaN into range.
float Volume(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

// The default of a setting in the kind a row shows it.
GameSettings::Value DefaultOf(const std::string& key, bool slider) {
    const Data::GameSettingsData defaults;
    if (slider) {
        // Slider keys other than "MusicVolume" share the sound volume's default.
        return key == "MusicVolume" ? defaults.MusicVolume : defaults.SoundVolume;
    }
    if (key == "OnSounds")
        return defaults.OnSounds;
    if (key == "OnMusic")
        return defaults.OnMusic;
    if (key == "OnVibration")
        return defaults.OnVibration;
    if (key == "OnDamageText")
        return defaults.OnDamageText;
    if (key == "OnHealthbars")
        return defaults.OnHealthbars;
    if (key == "Tutorial")
        return defaults.Tutorial;
    // A toggle whose key is not listed above starts switched on.
    return true;
}

}  // namespace

void SettingsPanel::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<BasePanel&>(*this));
    Construct(container.TryResolve<GameSettings>(), container.TryResolve<Data::GameBalance>());
}

void SettingsPanel::Construct(GameSettings* settings, Data::GameBalance* balance) {
    _settings = settings;
    _balance = balance;
}

GameSettings::Value SettingsPanel::StoredValue(const SettingsContent& row) const {
    const bool slider = row.IsSlider();
    if (!slider && !row.IsToggle()) {
        // A button row has no state to read; its Setup ignores this value.
        return true;
    }
    const std::optional<GameSettings::Value> stored =
        _settings != nullptr ? _settings->TryGetParam(row.Key()) : std::nullopt;
    if (stored.has_value()) {
        // A slider row with 1.4 stored gives 1.0; with a bool stored it falls through to the
        // default, as a toggle row does with a float stored.
        if (slider) {
            if (const float* value = std::get_if<float>(&*stored)) {
                return Volume(*value);
            }
        } else if (const bool* value = std::get_if<bool>(&*stored)) {
            return *value;
        }
    }
    return DefaultOf(row.Key(), slider);
}

void SettingsPanel::CollectRows() {
    if (_rowsCollected) {
        return;
    }
    // Set before the search, so the list is built once even if it comes out empty. A row switched
    // on later is not added.
    _rowsCollected = true;
    // The screen itself may still be hidden: a row counts by its own switch.
    for (SettingsContent* row : gameObject().GetComponentsInChildren<SettingsContent>(true)) {
        if (row->gameObject().activeSelf()) {
            _rows.emplace_back(row);
        }
    }
}

void SettingsPanel::Awake() {
    BasePanel::Awake();
    // Keeps a repeated Awake from adding the close and row handlers twice; OnDestroy clears the
    // flag.
    if (_bound) {
        return;
    }
    _bound = true;
    // 1
    for (const auto& close : _close) {
        if (engine::ui::Button* button = close.Get()) {
            _closeHandlers.push_back(button->onClick().AddListener([this] { Hide(); }));
        }
    }
    // 2: the rows switched on now, in hierarchy order.
    CollectRows();
    for (const auto& entry : _rows) {
        SettingsContent* row = entry.Get();
        row->Setup(StoredValue(*row));
        // Added after the row's Setup, because a toggle row announces its state during Setup.
        // Listening earlier would apply the setting while it is merely being shown, with a haptic
        // pulse for "OnVibration".
        _rowHandlers.push_back(row->StateChanged.Add(
            [this](const std::string& key, const GameSettings::Value& value) { ChangeSetting(key, value); }));
    }
    // 3
    if (_version.Get() != nullptr) {
        _version->SetText("v" + ApplicationInfo::Current().version());
    }
    // 4
    if (_feedbackPlayer.Get() != nullptr) {
        // Collected once here; PlayFade rewrites the range of these feedbacks before each run.
        _feedbackCanvasGroups = _feedbackPlayer->FeedbacksOf<engine::ui::CanvasGroupFeedback>();
    }
}

void SettingsPanel::OnDestroy() {
    if (!_bound) {
        return;
    }
    _bound = false;
    for (std::size_t i = 0; i < _close.size() && i < _closeHandlers.size(); ++i) {
        if (engine::ui::Button* button = _close[i].Get()) {
            button->onClick().RemoveListener(_closeHandlers[i]);
        }
    }
    // Awake adds one handler per row in the order of _rows, so the index pairs a row with its
    // handler.
    for (std::size_t i = 0; i < _rows.size() && i < _rowHandlers.size(); ++i) {
        if (SettingsContent* row = _rows[i].Get()) {
            row->StateChanged.Remove(_rowHandlers[i]);
        }
    }
}

void SettingsPanel::Init() {
    if (_uiHandler.Get() != nullptr) {
        // Fetched before the rows are applied: "OnDamageText" and "OnHealthbars" act through this
        // panel, and without it they are stored but change nothing on screen.
        _battleRoundPanel = _uiHandler->GetPanel<BattleRoundPanel>();
    }
    // Init does not depend on Awake having run: it collects the rows itself if that is still to be
    // done.
    CollectRows();
    for (const auto& entry : _rows) {
        // Checked again because a row may have been switched off or destroyed since it was
        // collected.
        if (SettingsContent* row = entry.Get(); row != nullptr && row->gameObject().activeSelf()) {
            // This also writes the value back, so a setting with nothing stored gets its default
            // in the store.
            ChangeSetting(row->Key(), StoredValue(*row));
        }
    }
}

void SettingsPanel::ChangeSetting(const std::string& key, const GameSettings::Value& given) {
    GameSettings::Value value = given;
    if (const float* number = std::get_if<float>(&value)) {
        value = Volume(*number);
    }
    if (_settings != nullptr) {
        _settings->SetParam(key, value);
    }
    // Read from the corrected copy, so the stored and the applied value agree: a given 1.3 is
    // stored as 1.0 and reaches the sound manager as 1.0.
    const float* number = std::get_if<float>(&value);
    const bool* flag = std::get_if<bool>(&value);
    SoundManager* sounds = SoundManager::Instance();
    // Each branch checks the type along with the key. A value of the wrong type, or an unlisted
    // key, is stored and has no further effect.
    if (key == "SoundVolume" && number != nullptr) {
        if (sounds != nullptr) {
            sounds->SetSoundVolume(*number);
        }
    } else if (key == "MusicVolume" && number != nullptr) {
        if (sounds != nullptr) {
            sounds->SetMusicVolume(*number);
        }
    } else if (key == "OnSounds" && flag != nullptr) {
        if (sounds != nullptr) {
            sounds->SetIsSounds(*flag);
        }
    } else if (key == "OnMusic" && flag != nullptr) {
        if (sounds != nullptr) {
            sounds->SetIsMusic(*flag);
        }
    } else if (key == "OnVibration" && flag != nullptr) {
        if (HapticManager* haptics = HapticManager::Instance()) {
            // The pulse is requested before the flag changes, so the haptic manager receives it
            // while the previous setting still holds.
            haptics->PlayLightHaptic(engine::haptics::HapticPreset::LightImpact);
            haptics->SetIsVibration(*flag);
        }
    } else if (key == "OnDamageText" && flag != nullptr) {
        if (BattleRoundPanel* hud = _battleRoundPanel.Get()) {
            if (engine::ui::FeedbackPlayer* player = hud->FeedbackPlayerDamageText()) {
                player->SetEnabled(*flag);
            }
        }
    } else if (key == "OnHealthbars" && flag != nullptr) {
        if (BattleRoundPanel* hud = _battleRoundPanel.Get()) {
            if (HealthBarsContainer* bars = hud->HealthBars()) {
                bars->gameObject().SetActive(*flag);
            }
        }
    }
}

void SettingsPanel::PlayFade(float from, float to) {
    // Sets the start and end of the fade, 0 to 1 for showing and 1 to 0 for hiding, before the
    // player is initialised and started.
    for (engine::ui::CanvasGroupFeedback* fade : _feedbackCanvasGroups) {
        fade->RemapZero = from;
        fade->RemapOne = to;
    }
    if (engine::ui::FeedbackPlayer* player = _feedbackPlayer.Get()) {
        player->Initialization();
        player->Play();
    }
}

engine::async::Task<> SettingsPanel::OnShow() {
    PlayFade(0.0f, 1.0f);
    if (!_pauseHeld && EventBus() != nullptr) {
        // Set before the dispatch, so a handler that leads back here finds the pause already held
        // and no second event goes out.
        _pauseHeld = true;
        EventBus()->DispatchEvent(GameEvent::RoundPauseSet, true);
    }
    // The task is returned without waiting for the fade, unlike in OnHide.
    return {};
}

engine::async::Task<> SettingsPanel::OnHide() {
    PlayFade(1.0f, 0.0f);
    // Without a player there is no fade to wait for, and the pause is released straight away.
    if (_feedbackPlayer.Get() != nullptr) {
        const engine::Ref<engine::ui::FeedbackPlayer> player = _feedbackPlayer;
        // The wait ends when the player stops or no longer exists, and its token is tied to this
        // panel's destruction. The lambda holds its own copy of the reference, not a pointer to
        // the panel.
        engine::async::Task<> faded =
            engine::async::WaitWhile([player] { return player && player->IsPlaying(); },
                                     engine::async::GetCancellationTokenOnDestroy(*this));
        co_await faded;
    }
    // Only the hide of a held pause releases it: a second hide of the same opening sends nothing.
    if (_pauseHeld && EventBus() != nullptr) {
        _pauseHeld = false;
        EventBus()->DispatchEvent(GameEvent::RoundPauseSet, false);
    }
}

}  // namespace Velto::Runeclash::UI
