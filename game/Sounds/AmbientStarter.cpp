/*
 * Swaps a looping ambient clip for looping battle music and back as bus events arrive. Construct
 * stores the collaborators and subscribes, Awake starts the ambient loop, and the two handlers
 * then change tracks. They share _isFirstCubeReached, which the upgrade handler sets and the
 * round-end handler clears, so the change happens once per round. Construct has to come before
 * Awake, which plays only with what is already stored.
 */
#include "game/Sounds/AmbientStarter.h"

#include "engine/di/Container.h"
#include "game/Configs/SoundsConfig.h"
#include "game/SoundManager/SoundManager.h"
#include "game/Utils/GlobalGameEventBus.h"

namespace Velto::Runeclash::Sounds {

void AmbientStarter::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

void AmbientStarter::Construct(Velto::Runeclash::Data::SoundsConfig* soundsConfig, SoundManager* soundManager,
                               Velto::GlobalGameEventBus* globalGameEventBus) {
    // Leaves the old bus before _eventBus is overwritten, so a repeated Construct neither
    // subscribes twice nor stays on the old bus.
    Unsubscribe();
    _sounds = soundsConfig;
    _manager = soundManager;
    _eventBus = globalGameEventBus;
    if (_eventBus != nullptr) {
        _eventBus->SubscribeTo(Velto::GameEvent::RoundEnded, this, &AmbientStarter::OnRoundEnded);
        _eventBus->SubscribeTo(Velto::GameEvent::RoundUpgradeReceived, this,
                               &AmbientStarter::OnRoundUpgradeReceived);
    }
}

void AmbientStarter::Awake() {
    PlayAmbient();
}

void AmbientStarter::OnDestroy() {
    Unsubscribe();
}

void AmbientStarter::Unsubscribe() {
    if (_eventBus != nullptr) {
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundEnded, this, &AmbientStarter::OnRoundEnded);
        _eventBus->UnsubscribeFrom(Velto::GameEvent::RoundUpgradeReceived, this,
                                   &AmbientStarter::OnRoundUpgradeReceived);
        _eventBus = nullptr;
    }
}

void AmbientStarter::PlayAmbient() {
    if (_sounds != nullptr && _manager.Get() != nullptr) {
        _manager->PlayAmbient(_sounds->Ambient, true, kAmbientVolume);
    }
}

void AmbientStarter::OnRoundUpgradeReceived(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    // Later upgrades in the round stop here, so the music is not restarted. With a collaborator
    // absent the flag stays false.
    if (_isFirstCubeReached || _sounds == nullptr || _manager.Get() == nullptr) {
        return;
    }
    _isFirstCubeReached = true;
    _manager->StopAmbient();
    _manager->PlayMusic(_sounds->BattleMusic, true, kBattleMusicVolume);
}

void AmbientStarter::OnRoundEnded(Velto::GameEvent /*e*/, const std::any& /*payload*/) {
    _isFirstCubeReached = false;
    if (_manager.Get() != nullptr) {
        _manager->StopMusic();
    }
    PlayAmbient();
}

}  // namespace Velto::Runeclash::Sounds
