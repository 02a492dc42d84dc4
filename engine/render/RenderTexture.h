#pragma once

#include <memory>
#include <string>

namespace engine::render {

// An off-screen picture a camera draws into; images can show it by its name or by pointer.
class RenderTexture {
public:
    // Throws std::invalid_argument unless both sizes are positive.
    RenderTexture(std::string name, int width, int height);

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Changes the size; the picture is lost.
    void Resize(int width, int height);
    // Grows whenever the size changes, so back ends know to rebuild their storage.
    int version() const { return _version; }

private:
    std::string _name;
    int _width;
    int _height;
    int _version = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine::render
