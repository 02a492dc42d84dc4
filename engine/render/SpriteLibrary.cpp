/*
 * Keeps images by name, each with a version number, and generates the built-in circle.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

SpriteLibrary::SpriteLibrary() {
    Register(kCircle, MakeCircle(64));
}

void SpriteLibrary::Register(const std::string& name, Image image) {
    Entry& entry = _sprites[name];
    entry.image = std::move(image);
    // One counter serves all names and starts at 1, which leaves 0 to mean unknown.
    entry.version = ++_lastVersion;
}

const Image* SpriteLibrary::Find(const std::string& name) const {
    auto it = _sprites.find(name);
    // Map entries do not move, so the pointer survives the adding of other names.
    return it == _sprites.end() ? nullptr : &it->second.image;
}

int SpriteLibrary::VersionOf(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? 0 : it->second.version;
}

Image SpriteLibrary::MakeCircle(int size) {
    Image image(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            // Alpha fades over the last pixel inside the rim: at size 64, r is 32, so a pixel
            // centre 31.5 away gets 0.5, stored as 128.
            const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            image.SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255.0f))});
        }
    }
    return image;
}

}  // namespace engine::render
