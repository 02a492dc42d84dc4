#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/LineItem.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/RenderFrame.h"

namespace engine {
class World;
}

namespace engine::render {

class Camera;
class CameraBrain;
class FontLibrary;
class Light;
class MeshRenderer;
class NullRenderBackend;
class ParticleSystem;
class SpriteLibrary;
class TrailRenderer;
class LightningBoltRenderer;
class VirtualCamera;

// The world's drawing: it knows every camera, renderer, light, particle system and trail (they register
// themselves when they wake), and in FramePhase::Render it moves the camera brains, gathers what is
// visible into a RenderFrame, and hands it with the frame's overlay to the back end. The back end is a
// NullRenderBackend until the application opens a window and sets a real one.
// Reach it with world.Extension<RenderSystem>().
class RenderSystem {
public:
    static constexpr glm::ivec2 kDefaultScreenSize{540, 960};

    explicit RenderSystem(engine::World& world);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // nullptr puts back a fresh null back end.
    void SetBackend(std::unique_ptr<IRenderBackend> backend);
    IRenderBackend& backend() { return *_backend; }
    // The null back end when it is the one in use, else nullptr.
    NullRenderBackend* nullBackend();

    // Pixels of the screen (the window's drawable area); 540 x 960 until the application says otherwise.
    glm::ivec2 screenSize() const { return _screenSize; }
    void SetScreenSize(const glm::ivec2& size);

    const Color& ambientLight() const { return _ambient; }
    void SetAmbientLight(const Color& value) { _ambient = value; }

    // A debug line for the next drawn frame, seen by every camera over the scene; a development aid. Debug
    // builds only: a release build drops it, and so does a render system that is off (headless runs).
    void DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color = kWhite);
    // This frame's debug lines so far.
    const std::vector<LineItem>& lines() const { return _lines; }

    // This frame's 2D items; emptied after each draw.
    OverlayBatch& overlay() { return _overlay; }
    // Raised right before each draw, for modules that fill the overlay from their own state.
    engine::Event<OverlayBatch&>& overlayRequested() { return _overlayRequested; }
    FontLibrary& fonts();
    SpriteLibrary& sprites();

    // Saves the next drawn frame as a PNG at the end of that frame; screenshotTaken tells how it went.
    void RequestScreenshot(std::string path);
    bool screenshotPending() const { return _screenshotPath.has_value(); }
    engine::Event<const std::string&, bool>& screenshotTaken() { return _screenshotTaken; }

    // On by default. Off, the Render phase builds no frame: no camera brain moves, overlayRequested is not
    // raised, the back end is not called and a requested screenshot waits; only the overlay is emptied, so
    // items added to it directly do not pile up. Nothing a battle decides depends on drawing, so a headless
    // run that reads nothing drawn (the battle simulator) turns it off and plays the same battle faster;
    // tests that read what the null back end recorded leave it on.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

    // What the Render phase runs while enabled: brains, gather, draw, screenshot, empty the overlay.
    void Render();
    // The frame as it would be drawn now (without moving the brains).
    RenderFrame BuildFrame();
    int renderedFrameCount() const { return _renderedFrames; }

    // Registered components, in registration order (including disabled ones).
    const std::vector<Camera*>& cameras() const { return _cameras; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return _meshRenderers; }
    const std::vector<Light*>& lights() const { return _lights; }
    const std::vector<ParticleSystem*>& particleSystems() const { return _particleSystems; }
    const std::vector<TrailRenderer*>& trails() const { return _trails; }
    const std::vector<LightningBoltRenderer*>& bolts() const { return _bolts; }
    const std::vector<VirtualCamera*>& virtualCameras() const { return _virtualCameras; }

    // Used by the components themselves.
    void Register(Camera& c) { _cameras.push_back(&c); }
    void Unregister(Camera& c) { std::erase(_cameras, &c); }
    void Register(MeshRenderer& c) { _meshRenderers.push_back(&c); }
    void Unregister(MeshRenderer& c) { std::erase(_meshRenderers, &c); }
    void Register(Light& c) { _lights.push_back(&c); }
    void Unregister(Light& c) { std::erase(_lights, &c); }
    void Register(ParticleSystem& c) { _particleSystems.push_back(&c); }
    void Unregister(ParticleSystem& c) { std::erase(_particleSystems, &c); }
    void Register(TrailRenderer& c) { _trails.push_back(&c); }
    void Unregister(TrailRenderer& c) { std::erase(_trails, &c); }
    void Register(LightningBoltRenderer& c) { _bolts.push_back(&c); }
    void Unregister(LightningBoltRenderer& c) { std::erase(_bolts, &c); }
    void Register(VirtualCamera& c) { _virtualCameras.push_back(&c); }
    void Unregister(VirtualCamera& c) { std::erase(_virtualCameras, &c); }
    void Register(CameraBrain& c) { _brains.push_back(&c); }
    void Unregister(CameraBrain& c) { std::erase(_brains, &c); }
    long long NextActivationStamp() { return ++_activationStamps; }

private:
    // Fills frame (emptied first, its storage kept) with what is visible now.
    void Gather(RenderFrame& frame);

    engine::World& _world;
    engine::EventHandlerId _renderHandler = 0;
    std::unique_ptr<IRenderBackend> _backend;
    glm::ivec2 _screenSize = kDefaultScreenSize;
    Color _ambient{0.45f, 0.45f, 0.5f, 1.0f};
    OverlayBatch _overlay;
    std::vector<LineItem> _lines;
    RenderFrame _frame;  // reused by Render, so a steady scene allocates nothing per frame
    engine::Event<OverlayBatch&> _overlayRequested;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<SpriteLibrary> _sprites;
    std::optional<std::string> _screenshotPath;
    engine::Event<const std::string&, bool> _screenshotTaken;
    bool _enabled = true;
    int _renderedFrames = 0;
    long long _activationStamps = 0;

    std::vector<Camera*> _cameras;
    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<Light*> _lights;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<TrailRenderer*> _trails;
    std::vector<LightningBoltRenderer*> _bolts;
    std::vector<VirtualCamera*> _virtualCameras;
    std::vector<CameraBrain*> _brains;
};

}  // namespace engine::render
