#pragma once

#include <map>
#include <string>

#include "engine/render/Image.h"

namespace engine::render {

// Pictures for images, by name. Art is generated, so the game registers what it draws; "Circle" is built in.
class SpriteLibrary {
public:
    static constexpr const char* kCircle = "Circle";

    SpriteLibrary();

    // Replaces any sprite of that name.
    void Register(const std::string& name, Image image);
    bool Contains(const std::string& name) const { return _sprites.count(name) != 0; }
    // nullptr when unknown.
    const Image* Find(const std::string& name) const;
    // Grows each time the name is registered again (0 when unknown), so back ends re-upload.
    int VersionOf(const std::string& name) const;

    // A white disc with a soft edge on a transparent square.
    static Image MakeCircle(int size);

private:
    struct Entry {
        Image image;
        int version = 0;
    };
    std::map<std::string, Entry> _sprites;
    int _lastVersion = 0;
};

}  // namespace engine::render
