/*
 * Projects a world point through a camera and writes its pixel position to one decimal; the stream
 * and the camera are held by reference and must outlive the printer.
 */
#include "app/game/ScreenPointPrinter.h"

#include <iomanip>

ScreenPointPrinter::ScreenPointPrinter(std::ostream& out, const engine::render::Camera& camera)
    : _out(out), _camera(camera) {}

void ScreenPointPrinter::Print(std::string_view what, const glm::vec3& at) const {
    const glm::vec3 p = _camera.WorldToScreenPoint(at);
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x >= static_cast<float>(_camera.pixelWidth()) ||
        p.y >= static_cast<float>(_camera.pixelHeight())) {
        return;
    }
    _out << "point " << what << " " << std::fixed << std::setprecision(1) << p.x << " " << p.y << "\n";
}
