#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/BillboardItem.h"
#include "engine/render/BoltItem.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/LightInfo.h"
#include "engine/render/LineItem.h"
#include "engine/render/TrailItem.h"

namespace engine::render {

class FontLibrary;
class OverlayBatch;
class SpriteLibrary;

// Everything a back end needs to draw one frame. Cameras come in drawing order: those with a target
// texture first, then by depth.
struct RenderFrame {
    int frameIndex = 0;
    glm::ivec2 screenSize{0, 0};
    std::vector<CameraView> cameras;
    std::vector<DrawItem> draws;
    std::vector<BillboardItem> billboards;
    std::vector<TrailItem> trails;
    std::vector<BoltItem> bolts;
    std::vector<LineItem> lines;  // debug lines (debug builds only)
    LightInfo light;
    Color ambient{0.4f, 0.4f, 0.4f, 1.0f};
    const OverlayBatch* overlay = nullptr;
    FontLibrary* fonts = nullptr;
    const SpriteLibrary* sprites = nullptr;
};

}  // namespace engine::render
