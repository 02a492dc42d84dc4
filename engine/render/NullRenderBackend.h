#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/PrimitiveType.h"

namespace engine::render {

// Draws nothing; keeps a readable record of the last frame, for tests. The record reuses the previous frame's
// storage, so recording a steady scene allocates nothing per frame. With recording off (SetRecording(false))
// frames are only counted and the record keeps what it last held.
class NullRenderBackend : public IRenderBackend {
public:
    struct CameraRecord {
        std::string objectName;
        glm::vec3 position{0.0f};
        float fieldOfView = 0.0f;
        Color clearColor = kBlack;
        std::string targetName;  // empty: the screen
        bool depthTexture = false;
        // An over-UI camera's sorting order, and the index in the frame's overlay before which it drew.
        std::optional<int> overUiSortingOrder;
        std::size_t overlayIndex = 0;
    };
    struct DrawRecord {
        std::string objectName;
        PrimitiveType meshType = PrimitiveType::Box;
        std::string meshName;
        int subMesh = 0;
        glm::vec3 position{0.0f};
        Color color = kWhite;
        Color emission = kClear;
        int layer = 0;
    };
    struct ParticleRecord {
        std::string objectName;
        glm::vec3 position{0.0f};
        float size = 0.0f;
        Color color = kWhite;
    };
    struct TrailRecord {
        std::string objectName;
        std::vector<glm::vec3> points;
    };
    struct BoltRecord {
        std::string objectName;
        std::vector<glm::vec3> points;
        Color color = kWhite;
    };
    struct LineRecord {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        Color color = kWhite;
    };
    struct FrameRecord {
        int frameIndex = 0;
        glm::ivec2 screenSize{0, 0};
        std::vector<CameraRecord> cameras;
        std::vector<DrawRecord> draws;
        std::vector<ParticleRecord> particles;
        std::vector<TrailRecord> trails;
        std::vector<BoltRecord> bolts;
        std::vector<LineRecord> lines;
        std::vector<OverlayBatch::Item> overlay;  // in drawing order
    };

    void Render(const RenderFrame& frame) override;
    // Records the path; there is no picture to save.
    bool SaveScreenshot(const std::string& path, std::string* error) override;

    bool recording() const { return _recording; }
    void SetRecording(bool value) { _recording = value; }

    const FrameRecord& LastFrame() const { return _last; }
    int FrameCount() const { return _frames; }
    const std::vector<std::string>& ScreenshotRequests() const { return _screenshots; }

    // In the last frame; nullptr or empty when not drawn.
    const DrawRecord* FindDraw(const std::string& objectName) const;
    std::vector<const DrawRecord*> FindDraws(const std::string& objectName) const;
    std::vector<const OverlayText*> Texts() const;
    std::vector<const OverlayQuad*> Quads() const;

private:
    FrameRecord _last;
    int _frames = 0;
    bool _recording = true;
    std::vector<std::string> _screenshots;
};

}  // namespace engine::render
