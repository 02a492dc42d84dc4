/*
 * Flies a reward token in two stages: physics throws it up and lets it drop, then a tween carries
 * it to its counter. Init starts a flight, Fly waits out the physics stage and builds the tween,
 * and Arrive pays the counter and returns the token to the pool. Since tokens are reused, every
 * waiting step carries the flight number it began with and gives up once Init has raised it.
 */
#include "game/UI/EndReward/ExpirienceObject.h"

#include <stdexcept>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Plugins/Utility/RigidbodyGravity.h"
#include "game/Pool/PoolManager.h"
#include "game/UI/EndReward/CurrencyViewBase.h"

namespace Velto::Runeclash::UI {

void ExpirienceObject::Awake() {
    _body = gameObject().GetComponent<engine::physics::Rigidbody>();
    _gravity = gameObject().GetComponent<Velto::Utility::RigidbodyGravity>();
    if (_body.Get() == nullptr || _gravity.Get() == nullptr) {
        throw std::logic_error("ExpirienceObject '" + gameObject().name() +
                               "' needs a Rigidbody and a RigidbodyGravity");
    }
    // The token rests with physics off until Init throws it, so one waiting in the pool does not
    // fall.
    _gravity->SetEnabled(false);
    _body->SetIsKinematic(true);
}

void ExpirienceObject::Init(CurrencyViewBase* target, float reward) {
    engine::Transform& t = transform();
    // Taken at the first Init only. The flight ends with the token at half size, so reading the
    // scale again on reuse would halve it each time: 1, 0.5, 0.25.
    if (_startScale == glm::vec3(0.0f)) {
        _startScale = t.localScale();
    }
    _target = target;
    _reward = reward + 1.0f;
    t.SetLocalScale(_startScale);
    _isAnimationPlaying = true;
    // The caller must place the token before Init, because this height sets the fall limit in Fly
    // and this point is the fallback target.
    _startPosition = t.position();

    engine::Random& random = gameObject().world().GetRandom();
    const glm::vec3 direction{random.Range(_dirFrom.x, _dirTo.x), random.Range(_dirFrom.y, _dirTo.y),
                              random.Range(_dirFrom.z, _dirTo.z)};
    const glm::vec3 spin{random.Range(0.0f, _maxTorque.x), random.Range(0.0f, _maxTorque.y),
                         random.Range(0.0f, _maxTorque.z)};
    _gravity->SetEnabled(true);
    _body->SetUseGravity(false);
    _body->SetIsKinematic(false);
    // A reused body could still hold motion from earlier, which would add to the new impulse.
    _body->ResetVelocity();
    _body->AddForce(direction * _force, engine::physics::ForceMode::Impulse);
    _body->AddTorque(spin * _torque, engine::physics::ForceMode::Impulse);
    Fly(++_flight).Forget();
}

glm::vec3 ExpirienceObject::TargetPoint() const {
    engine::render::Camera* camera = engine::render::Camera::main();
    CurrencyViewBase* target = _target.Get();
    engine::Transform* icon = target != nullptr ? target->IconTransform() : nullptr;
    if (camera == nullptr || icon == nullptr) {
        return _startPosition;
    }
    glm::vec2 screen;
    // An icon laid out as UI gives its screen point directly; an icon without a RectTransform is
    // projected through the main camera instead.
    if (auto* rect = icon->gameObject().GetComponent<engine::ui::RectTransform>()) {
        screen = rect->LocalToScreenPoint(rect->rect().center());
    } else {
        screen = glm::vec2(camera->WorldToScreenPoint(icon->position()));
    }
    // Half the camera's distance from the plane z = 0, for a camera on the negative side: at z =
    // -10 the token flies to a point 5 units in front of it.
    const float depth = -0.5f * camera->transform().position().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

engine::async::Task<> ExpirienceObject::Fly(int flight) {
    // The token can be destroyed or thrown anew during any wait, so after each one both the
    // reference and the flight number are checked before a member is used.
    const engine::Ref<ExpirienceObject> self(this);
    const engine::async::CancellationToken token = engine::async::GetCancellationTokenOnDestroy(*this);
    try {
        engine::async::Task<> rise = engine::async::Delay(1.0f, token);
        co_await rise;
        if (!self || _flight != flight) {
            co_return;
        }
        // A token started at height 1.5 is waited for while it is above 3. The first second lets
        // it climb past that limit, otherwise the wait could end before the throw had risen.
        const float limit = _startPosition.y * 2.0f;
        engine::async::Task<> fall = engine::async::WaitWhile(
            [self, limit] { return self && self->transform().position().y > limit; }, token);
        co_await fall;
        if (!self || _flight != flight) {
            co_return;
        }
        engine::async::Task<> settle = engine::async::Delay(0.5f, token);
        co_await settle;
    } catch (const engine::async::OperationCanceledException&) {
        co_return;
    }
    if (!self || _flight != flight) {
        co_return;
    }
    // Physics must let go before the tween takes over, or both would move the same transform.
    _gravity->SetEnabled(false);
    _body->ResetVelocity();
    _body->SetIsKinematic(true);

    engine::Transform& t = transform();
    engine::tween::Sequence sequence = engine::tween::CreateSequence();
    // The jump and the shrink run together after a pause of equal length, so the token arrives 2 ×
    // 0.5 = 1 s after it settled.
    sequence.AppendInterval(kMoveDur)
        .Append(engine::tween::JumpTo(t, TargetPoint(), _jumpPower, _jumpCount, kMoveDur))
        .Join(engine::tween::ScaleTo(t, _startScale * 0.5f, kMoveDur))
        .AppendCallback([self, flight] {
            if (self) {
                self->Arrive(flight);
            }
        });
    sequence.SetLink(gameObject());
}

void ExpirienceObject::Arrive(int flight) {
    if (_flight != flight || !_isAnimationPlaying) {
        return;
    }
    if (CurrencyViewBase* target = _target.Get()) {
        target->OnExpObjectReached(static_cast<int>(_reward));
    }
    // Cleared before the token goes back, and the pool comes last, since the token may be handed
    // out again from there.
    _isAnimationPlaying = false;
    PoolManager::SetPool(*this);
}

}  // namespace Velto::Runeclash::UI
