/*
 * Copies each submitted frame into plain records that tests can search afterwards. Render
 * overwrites the previous record in place, list by list, and the Find, Texts and Quads queries
 * read only that record. Object, mesh and target names are stored as text and points by value, so
 * those parts of the record do not depend on the scene objects living on. Query results point into
 * the record and are good only until the next recorded frame.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/GameObject.h"

namespace engine::render {

namespace {

void AssignName(std::string& to, const GameObject* object) {
    if (object != nullptr) {
        to.assign(object->name());
    } else {
        // The string still holds the name from the last frame, so an item without an object has to
        // clear it.
        to.clear();
    }
}

}  // namespace

void NullRenderBackend::Render(const RenderFrame& frame) {
    // Counted before the recording test, so FrameCount also covers frames that leave the record
    // untouched.
    ++_frames;
    if (!_recording) {
        return;
    }
    // Assigning into the last frame's records keeps their strings' and vectors' storage.
    FrameRecord& record = _last;
    record.frameIndex = frame.frameIndex;
    record.screenSize = frame.screenSize;
    // Resizing keeps the surviving elements with their old contents. Each field must therefore be
    // written again below, even when it is empty this frame; a new field in a record needs its own
    // assignment here.
    record.cameras.resize(frame.cameras.size());
    for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
        const CameraView& c = frame.cameras[i];
        CameraRecord& r = record.cameras[i];
        AssignName(r.objectName, c.object);
        r.position = c.position;
        r.fieldOfView = c.fieldOfView;
        r.clearColor = c.clearColor;
        r.depthTexture = c.depthTexture != nullptr;
        if (c.target) {
            r.targetName.assign(c.target->name());
        } else {
            // Without this, a camera that went back to the screen would keep its former target's
            // name.
            r.targetName.clear();
        }
    }
    record.lines.resize(frame.lines.size());
    for (std::size_t i = 0; i < frame.lines.size(); ++i) {
        record.lines[i] = {frame.lines[i].from, frame.lines[i].to, frame.lines[i].color};
    }
    record.draws.resize(frame.draws.size());
    for (std::size_t i = 0; i < frame.draws.size(); ++i) {
        const DrawItem& d = frame.draws[i];
        DrawRecord& r = record.draws[i];
        AssignName(r.objectName, d.object);
        // Each draw item must carry a mesh, as its type and name are read directly.
        r.meshType = d.mesh->Type();
        r.meshName.assign(d.mesh->Name());
        r.subMesh = d.subMesh;
        // glm matrices are stored by column; the fourth column holds the translation, which is the
        // object's world position.
        r.position = glm::vec3(d.model[3]);
        r.color = d.color;
        r.emission = d.emission;
        r.layer = d.layer;
    }
    record.particles.resize(frame.billboards.size());
    for (std::size_t i = 0; i < frame.billboards.size(); ++i) {
        const BillboardItem& b = frame.billboards[i];
        ParticleRecord& r = record.particles[i];
        AssignName(r.objectName, b.object);
        r.position = b.position;
        r.size = b.size;
        r.color = b.color;
    }
    record.trails.resize(frame.trails.size());
    for (std::size_t i = 0; i < frame.trails.size(); ++i) {
        AssignName(record.trails[i].objectName, frame.trails[i].object);
        // Copies the points themselves, because the frame's own storage need not outlive this
        // call.
        record.trails[i].points.assign(frame.trails[i].points.begin(), frame.trails[i].points.end());
    }
    record.bolts.resize(frame.bolts.size());
    for (std::size_t i = 0; i < frame.bolts.size(); ++i) {
        AssignName(record.bolts[i].objectName, frame.bolts[i].object);
        record.bolts[i].points.assign(frame.bolts[i].points.begin(), frame.bolts[i].points.end());
        record.bolts[i].color = frame.bolts[i].color;
    }
    // Pointers into the frame's overlay, used only during this call. A frame without an overlay
    // leaves the list empty, which also empties the recorded overlay.
    std::vector<const OverlayBatch::Item*> items;
    if (frame.overlay != nullptr) {
        items = frame.overlay->SortedItems();
    }
    record.overlay.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Copied in sorted order, so an index into the record matches an index into items.
        record.overlay[i] = *items[i];
    }
    // A second pass over the cameras, since the overlay index can be worked out only once the
    // items are sorted. With screen items of orders 0, 5 and 10, a camera of order 5 gets index 2
    // and draws just before the last one.
    for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
        const std::optional<int>& order = frame.cameras[i].overUiSortingOrder;
        record.cameras[i].overUiSortingOrder = order;
        record.cameras[i].overlayIndex = order ? OverlayBatch::OverUiIndex(items, *order) : 0;
    }
}

bool NullRenderBackend::SaveScreenshot(const std::string& path, std::string* error) {
    // The request is kept even though the call reports failure, so a test can check that a
    // screenshot was asked for.
    _screenshots.push_back(path);
    if (error) {
        *error = "no window: the null back end draws no picture";
    }
    return false;
}

const NullRenderBackend::DrawRecord* NullRenderBackend::FindDraw(const std::string& objectName) const {
    // Several draws may share an object name, for example one per sub-mesh; this gives the first
    // in frame order, FindDraws gives them all.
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
    // The overlay mixes item kinds; picking one kind out keeps the drawing order among its items.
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
