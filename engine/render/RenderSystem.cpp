/*
 * Draws the world once per Render phase. Components put pointers to themselves in the registration
 * lists, and Gather copies what the active ones show into a RenderFrame for the back end to read.
 * Render sets the order: brains move the cameras, listeners fill the overlay, the frame is
 * gathered and drawn, and a pending screenshot is saved. Overlay items and debug lines collect
 * between draws and are emptied by the draw, or by the phase handler while drawing is off.
 * BuildFrame shares the gather step but draws and empties nothing.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Light.h"
#include "engine/render/LightningBoltRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TrailRenderer.h"

namespace engine::render {

RenderSystem::RenderSystem(engine::World& world)
    : _world(world), _backend(std::make_unique<NullRenderBackend>()) {
    // The handler captures this, so its id is kept for the destructor to remove it.
    _renderHandler = _world.AddPhaseHandler(engine::FramePhase::Render, [this] {
        if (_enabled) {
            Render();
        } else {
            _overlay.Clear();
            // DrawLine adds nothing while drawing is off, so this drops lines left from before the
            // switch.
            _lines.clear();
        }
    });
}

RenderSystem::~RenderSystem() {
    _world.RemovePhaseHandler(engine::FramePhase::Render, _renderHandler);
}

void RenderSystem::SetBackend(std::unique_ptr<IRenderBackend> backend) {
    // Null is replaced here, so _backend can be dereferenced everywhere without a check.
    _backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

NullRenderBackend* RenderSystem::nullBackend() {
    return dynamic_cast<NullRenderBackend*>(_backend.get());
}

void RenderSystem::SetScreenSize(const glm::ivec2& size) {
    // Each side is at least 1, so 0 x 720 becomes 1 x 720 and neither side is ever a zero divisor.
    _screenSize = {std::max(1, size.x), std::max(1, size.y)};
}

FontLibrary& RenderSystem::fonts() {
    // Made on first use and not replaced afterwards, so the returned reference holds for the life
    // of the render system.
    if (!_fonts) {
        _fonts = std::make_unique<FontLibrary>();
    }
    return *_fonts;
}

SpriteLibrary& RenderSystem::sprites() {
    if (!_sprites) {
        _sprites = std::make_unique<SpriteLibrary>();
    }
    return *_sprites;
}

void RenderSystem::DrawLine([[maybe_unused]] const glm::vec3& from, [[maybe_unused]] const glm::vec3& to,
                            [[maybe_unused]] const Color& color) {
#ifndef NDEBUG
    if (_enabled) {
        _lines.push_back({from, to, color});
    }
#endif
}

void RenderSystem::RequestScreenshot(std::string path) {
    // A second request before the next draw replaces the first, so only the later path is saved.
    _screenshotPath = std::move(path);
}

// The result borrows the live overlay, fonts and sprites by pointer, so it must not outlive this
// system, and its overlay empties with the next draw. overlayRequested is not raised here, so
// items its listeners would add are absent.
RenderFrame RenderSystem::BuildFrame() {
    RenderFrame frame;
    Gather(frame);
    return frame;
}

void RenderSystem::Gather(RenderFrame& frame) {
    frame.cameras.clear();
    frame.draws.clear();
    frame.billboards.clear();
    frame.trails.clear();
    frame.bolts.clear();
    frame.lines.clear();
    // Render reuses its frame, so without this reset the last light would stay present after it
    // was disabled.
    frame.light = LightInfo{};
    frame.frameIndex = _world.GetClock().frameCount();
    frame.screenSize = _screenSize;
    frame.ambient = _ambient;

    for (Camera* camera : _cameras) {
        if (!camera->isActiveAndEnabled()) {
            continue;
        }
        const engine::Transform& t = camera->transform();
        CameraView& view = frame.cameras.emplace_back();
        view.object = &camera->gameObject();
        view.view = camera->worldToCameraMatrix();
        view.projection = camera->projectionMatrix();
        view.position = t.position();
        view.right = t.right();
        view.up = t.up();
        view.fieldOfView = camera->fieldOfView();
        view.clearColor = camera->backgroundColor();
        view.clearFlags = camera->clearFlags();
        view.pixelRect = camera->pixelRect();
        view.target = camera->targetTexture();
        view.cullingMask = camera->cullingMask();
        view.depth = camera->depth();
        view.depthTexture = camera->depthTexture();
        view.overUiSortingOrder = camera->overUiSortingOrder();
        // Such a view goes to the screen and clears only depth, which keeps the picture already
        // there beneath it. This has to precede the sort, which looks at the target.
        if (view.overUiSortingOrder) {
            view.target = nullptr;
            view.clearFlags = CameraClearFlags::Depth;
        }
    }
    // Texture views at depth 5 and screen views at depths 0 and -1 come out as 5, -1, 0. The sort
    // is stable, so equal views keep their registration order.
    std::stable_sort(frame.cameras.begin(), frame.cameras.end(),
                     [](const CameraView& a, const CameraView& b) {
                         const bool ta = a.target != nullptr;
                         const bool tb = b.target != nullptr;
                         if (ta != tb) {
                             return ta;
                         }
                         return a.depth < b.depth;
                     });

    frame.draws.reserve(_meshRenderers.size());
    for (MeshRenderer* renderer : _meshRenderers) {
        if (!renderer->isActiveAndEnabled()) {
            continue;
        }
        const glm::mat4 model = renderer->transform().localToWorldMatrix();
        const auto& subMeshes = renderer->mesh()->SubMeshes();
        // Each submesh becomes its own draw item. They share the model matrix, while the slot
        // picks the colour, emission and unlit flag.
        for (std::size_t i = 0; i < subMeshes.size(); ++i) {
            const int slot = renderer->SlotOf(static_cast<int>(i));
            DrawItem& item = frame.draws.emplace_back();
            item.object = &renderer->gameObject();
            item.mesh = renderer->mesh();
            item.subMesh = static_cast<int>(i);
            item.indexStart = subMeshes[i].indexStart;
            item.indexCount = subMeshes[i].indexCount;
            item.model = model;
            item.color = renderer->EffectiveColor(slot);
            item.emission = renderer->EffectiveEmission(slot);
            item.unlit = renderer->Unlit(slot);
            item.layer = renderer->gameObject().layer();
        }
    }

    for (ParticleSystem* system : _particleSystems) {
        if (!system->isActiveAndEnabled()) {
            continue;
        }
        for (const Particle& p : system->particles()) {
            BillboardItem item;
            item.object = &system->gameObject();
            item.position = p.position;
            item.size = p.size;
            // The share of life used up; a lifetime of zero counts as fully used, which avoids
            // dividing by it.
            const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
            item.color = p.color;
            // The factor runs from 1 at birth to endAlpha at the end: with endAlpha 0.2, half way
            // through it is 1 - 0.8 * 0.5 = 0.6.
            item.color.a *= 1.0f + (system->endAlpha - 1.0f) * t;
            item.layer = system->gameObject().layer();
            frame.billboards.push_back(item);
        }
    }

    for (TrailRenderer* trail : _trails) {
        // A trail without laid points is skipped, since the closing point added below would stand
        // alone.
        if (!trail->isActiveAndEnabled() || trail->positionCount() == 0) {
            continue;
        }
        TrailItem item;
        item.object = &trail->gameObject();
        item.layer = trail->gameObject().layer();
        const int count = trail->positionCount();
        for (int i = 0; i < count; ++i) {
            // 0 at the object, 1 at a point about to vanish.
            const float age =
                trail->time > 0.0f ? std::clamp(trail->AgeOf(i) / trail->time, 0.0f, 1.0f) : 1.0f;
            item.points.push_back(trail->GetPosition(i));
            // With startWidth 0.2 and endWidth 0, a point at half its life is 0.1 wide.
            item.widths.push_back(trail->startWidth + (trail->endWidth - trail->startWidth) * age);
            item.colors.push_back(trail->ColorAt(age));
        }
        // The ribbon reaches the object itself.
        item.points.push_back(trail->transform().position());
        // Width and colour are added along with the extra point, as the three lists must stay
        // equally long.
        item.widths.push_back(trail->startWidth);
        item.colors.push_back(trail->ColorAt(0.0f));
        frame.trails.push_back(std::move(item));
    }

    for (LightningBoltRenderer* bolt : _bolts) {
        if (!bolt->isActiveAndEnabled() || !bolt->IsDrawn()) {
            continue;
        }
        BoltItem item;
        item.object = &bolt->gameObject();
        item.layer = bolt->gameObject().layer();
        item.points = bolt->Points();
        item.color = bolt->color;
        frame.bolts.push_back(std::move(item));
    }

    // A frame carries one light: the first active one in registration order.
    for (Light* light : _lights) {
        if (light->isActiveAndEnabled()) {
            frame.light.present = true;
            frame.light.direction = light->transform().forward();
            frame.light.color = light->color();
            frame.light.intensity = light->intensity();
            break;
        }
    }

    // Copied rather than moved, so BuildFrame leaves the pending lines for the real draw.
    frame.lines.assign(_lines.begin(), _lines.end());
    frame.overlay = &_overlay;
    frame.fonts = &fonts();
    frame.sprites = &sprites();
}

void RenderSystem::Render() {
    const engine::Clock& clock = _world.GetClock();
    // Loops over a copy, so a brain that registers or unregisters during UpdateRig cannot
    // invalidate the iteration.
    for (CameraBrain* brain : std::vector<CameraBrain*>(_brains)) {
        if (brain->isActiveAndEnabled()) {
            brain->UpdateRig(clock.unscaledDeltaTime(), clock.deltaTime());
        }
    }
    // Listeners run after the brains, so they see the cameras where this frame shows them, and
    // before Gather, so debug lines they draw still make this frame.
    _overlayRequested.Invoke(_overlay);
    Gather(_frame);
    _backend->Render(_frame);
    // Let go of meshes and targets now; the vectors keep their storage for the next frame.
    _frame.cameras.clear();
    _frame.draws.clear();
    _frame.billboards.clear();
    _frame.trails.clear();
    _frame.bolts.clear();
    _frame.lines.clear();
    _lines.clear();
    ++_renderedFrames;
    if (_screenshotPath) {
        const std::string path = *_screenshotPath;
        // Reset before the event, so a listener can request another screenshot for the next frame.
        // A failed save is reported but not retried.
        _screenshotPath.reset();
        std::string error;
        const bool ok = _backend->SaveScreenshot(path, &error);
        if (!ok) {
            std::fprintf(stderr, "Screenshot %s not saved: %s\n", path.c_str(), error.c_str());
        }
        _screenshotTaken.Invoke(path, ok);
    }
    // Comes after the screenshot event, so overlay items added by its listeners are dropped too,
    // whereas debug lines they draw wait for the next frame.
    _overlay.Clear();
}

}  // namespace engine::render
