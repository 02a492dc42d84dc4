#pragma once

#include "game/CameraController/CamBase/CamBase.h"

namespace engine {
class AnimationCurve;
class Transform;
}  // namespace engine

// The camera switch of the game scene. T is a kind of CamBase (BattleCam, LobbyCam, ChestCam).
class IWatcher {
public:
    virtual ~IWatcher() = default;

    // Follow and look-at targets of every camera of kind T.
    template <class T>
    void SetFollow(engine::Transform* follow, engine::Transform* aim) {
        SetFollowOf(&IsKind<T>, follow, aim);
    }
    // Every camera of kind T gets priority 1 (the last of them becomes the active one), every other one 0.
    template <class T>
    void SetMain() {
        SetMainOf(&IsKind<T>);
    }
    // On the active camera; nothing before a camera has been made main.
    virtual void Shake(float intensity, float duration) = 0;
    virtual void Rescale(float duration, float value, const engine::AnimationCurve* curve = nullptr) = 0;

protected:
    using Kind = bool (*)(const CamBase&);

    template <class T>
    static bool IsKind(const CamBase& camera) {
        return dynamic_cast<const T*>(&camera) != nullptr;
    }

    virtual void SetFollowOf(Kind kind, engine::Transform* follow, engine::Transform* aim) = 0;
    virtual void SetMainOf(Kind kind) = 0;
};
