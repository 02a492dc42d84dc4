#pragma once

#include <concepts>
#include <memory>

#include "game/Plugins/Utility/RoundDataBase.h"

namespace Velto::Utility {

// Holds the current round and moves it through its states. The derived manager announces the changes.
template <class T>
requires std::derived_from<T, RoundDataBase> && std::default_initializable<T>
class RoundDataManagerBase {
public:
    RoundDataManagerBase() : _currentRound(std::make_shared<T>()) {}
    virtual ~RoundDataManagerBase() = default;
    RoundDataManagerBase(const RoundDataManagerBase&) = delete;
    RoundDataManagerBase& operator=(const RoundDataManagerBase&) = delete;

    // Never empty. A reference stays valid until the next round replaces this one.
    T& CurrentRound() const { return *_currentRound; }
    bool IsPaused() const { return _isPaused; }

    // A fresh round, unless one is being played; the current round either way.
    virtual T& InitNewRound() {
        const RoundState state = _currentRound->State();
        if (state != RoundState::Playing && state != RoundState::Paused) {
            _currentRound = std::make_shared<T>();
        }
        return *_currentRound;
    }

    virtual void MarkReadyToStart() { _currentRound->SetState(RoundState::ReadyToStart); }

    // Only a ready round starts playing; any other state is left alone.
    virtual void StartRound() {
        if (_currentRound->State() == RoundState::ReadyToStart) {
            _currentRound->SetState(RoundState::Playing);
        }
    }

    // True when the flag changed.
    virtual bool SetPauseRound(bool isPaused) {
        if (_isPaused == isPaused) {
            return false;
        }
        _isPaused = isPaused;
        return true;
    }

    virtual void EndRound(bool isWin) {
        _currentRound->SetState(RoundState::Ended);
        _currentRound->Result = isWin ? RoundResult::Win : RoundResult::Lose;
    }

private:
    std::shared_ptr<T> _currentRound;
    bool _isPaused = false;
};

}  // namespace Velto::Utility
