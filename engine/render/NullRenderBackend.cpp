#include "engine/render/NullRenderBackend.h"

#include "engine/core/GameObject.h"

namespace engine::render {

void NullRenderBackend::Render(const RenderFrame& frame) {
    FrameRecord record;
    record.frameIndex = frame.frameIndex;
    record.screenSize = frame.screenSize;
    for (const CameraView& c : frame.cameras) {
        record.cameras.push_back({c.object ? c.object->name() : std::string(), c.position, c.fieldOfView,
                                  c.clearColor, c.target ? c.target->name() : std::string()});
    }
    record.draws.reserve(frame.draws.size());
    for (const DrawItem& d : frame.draws) {
        record.draws.push_back({d.object ? d.object->name() : std::string(), d.mesh->Type(), d.mesh->Name(),
                                glm::vec3(d.model[3]), d.color, d.emission, d.layer});
    }
    for (const BillboardItem& b : frame.billboards) {
        record.particles.push_back(
            {b.object ? b.object->name() : std::string(), b.position, b.size, b.color});
    }
    for (const TrailItem& t : frame.trails) {
        record.trails.push_back({t.object ? t.object->name() : std::string(), t.points});
    }
    if (frame.overlay != nullptr) {
        for (const OverlayBatch::Item* item : frame.overlay->SortedItems()) {
            record.overlay.push_back(*item);
        }
    }
    _last = std::move(record);
    ++_frames;
}

bool NullRenderBackend::SaveScreenshot(const std::string& path, std::string* error) {
    _screenshots.push_back(path);
    if (error) {
        *error = "no window: the null back end draws no picture";
    }
    return false;
}

const NullRenderBackend::DrawRecord* NullRenderBackend::FindDraw(const std::string& objectName) const {
    for (const DrawRecord& d : _last.draws) {
        if (d.objectName == objectName) {
            return &d;
        }
    }
    return nullptr;
}

std::vector<const NullRenderBackend::DrawRecord*> NullRenderBackend::FindDraws(
    const std::string& objectName) const {
    std::vector<const DrawRecord*> result;
    for (const DrawRecord& d : _last.draws) {
        if (d.objectName == objectName) {
            result.push_back(&d);
        }
    }
    return result;
}

std::vector<const OverlayText*> NullRenderBackend::Texts() const {
    std::vector<const OverlayText*> result;
    for (const auto& item : _last.overlay) {
        if (const auto* t = std::get_if<OverlayText>(&item)) {
            result.push_back(t);
        }
    }
    return result;
}

std::vector<const OverlayQuad*> NullRenderBackend::Quads() const {
    std::vector<const OverlayQuad*> result;
    for (const auto& item : _last.overlay) {
        if (const auto* q = std::get_if<OverlayQuad>(&item)) {
            result.push_back(q);
        }
    }
    return result;
}

}  // namespace engine::render
