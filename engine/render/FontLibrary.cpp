/*
 * Resolves a font name and pixel size to an opened face and answers size and drawing requests from
 * it. The public text methods go through Open, which caches faces by name and size and falls back
 * to the default font. When Open gives null, sizes come from fixed factors of the pixel size and
 * Render returns an empty image.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

int CountLines(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Rough metrics for when no font file (or no back end) exists.
glm::ivec2 EstimateSize(const std::string& text, int pixelSize) {
    int longest = 0;
    int current = 0;
    for (char c : text) {
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++current;
        }
    }
    longest = std::max(longest, current);
    // Two lines of 2 and 3 characters at size 10 give 3 * 10 * 0.6 = 18 wide and 2 * 10 * 1.2 = 24
    // high.
    return {static_cast<int>(std::lround(longest * pixelSize * 0.6)),
            static_cast<int>(std::lround(CountLines(text) * pixelSize * 1.2))};
}

// A static inside the function is made on first use, so the factory can be set or read during the
// start-up of other static objects.
FontLibrary::BackendFactory& DefaultBackendFactory() {
    static FontLibrary::BackendFactory factory;
    return factory;
}

}  // namespace

void FontLibrary::SetDefaultBackend(BackendFactory factory) {
    DefaultBackendFactory() = std::move(factory);
}

FontLibrary::FontLibrary()
    : FontLibrary(DefaultBackendFactory() ? DefaultBackendFactory()() : std::unique_ptr<IFontBackend>()) {}

FontLibrary::FontLibrary(std::unique_ptr<IFontBackend> backend) : _backend(std::move(backend)) {
    _paths[kDefault] = kDefaultPath;
    _paths[kBold] = kBoldPath;
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::Register(const std::string& name, const std::string& path) {
    // Drops the name's faces at every size, so the next Open reads the new path. A face pointer
    // obtained before this call no longer holds.
    std::erase_if(_open, [&](const auto& entry) { return entry.first.first == name; });
    _paths[name] = path;
}

IFontBackend::Face* FontLibrary::Open(const std::string& name, int pixelSize) {
    if (!_backend || pixelSize <= 0) {
        return nullptr;
    }
    const std::string resolved = _paths.count(name) != 0 ? name : std::string(kDefault);
    const auto key = std::make_pair(resolved, pixelSize);
    auto it = _open.find(key);
    if (it == _open.end()) {
        it = _open.emplace(key, _backend->Open(_paths[resolved], pixelSize)).first;
    }
    // Recurses at most once, because the second call resolves to kDefault and then returns
    // whatever that gave, even null.
    if (it->second == nullptr && resolved != kDefault) {
        return Open(kDefault, pixelSize);
    }
    return it->second.get();
}

bool FontLibrary::IsAvailable(const std::string& name, int pixelSize) {
    return Open(name, pixelSize) != nullptr;
}

int FontLibrary::LineHeight(const std::string& font, int pixelSize) {
    IFontBackend::Face* f = Open(font, pixelSize);
    return f != nullptr ? f->LineSkip() : static_cast<int>(std::lround(pixelSize * 1.2));
}

int FontLibrary::Ascent(const std::string& font, int pixelSize) {
    IFontBackend::Face* f = Open(font, pixelSize);
    // The estimates fit together: at size 20 the ascent is 19 and the descent 5, which add up to
    // the estimated line height of 24.
    return f != nullptr ? f->Ascent() : static_cast<int>(std::lround(pixelSize * 0.95));
}

int FontLibrary::Descent(const std::string& font, int pixelSize) {
    IFontBackend::Face* f = Open(font, pixelSize);
    return f != nullptr ? f->Descent() : static_cast<int>(std::lround(pixelSize * 0.25));
}

glm::ivec2 FontLibrary::Measure(const std::string& text, const std::string& font, int pixelSize,
                                int wrapWidth) {
    IFontBackend::Face* f = Open(font, pixelSize);
    if (f == nullptr) {
        return EstimateSize(text, pixelSize);
    }
    if (text.empty()) {
        return {0, f->Height()};
    }
    if (wrapWidth <= 0 && text.find('\n') == std::string::npos) {
        return f->MeasureLine(text);
    }
    // Text with line breaks or wrapping is drawn in full just to learn its size, so this path
    // costs as much as Render.
    const Image image = Render(text, font, pixelSize, wrapWidth);
    return {image.width, image.height};
}

Image FontLibrary::Render(const std::string& text, const std::string& font, int pixelSize, int wrapWidth,
                          LineAlign align) {
    IFontBackend::Face* f = Open(font, pixelSize);
    if (f == nullptr || text.empty()) {
        return {};
    }
    return f->Render(text, wrapWidth, align);
}

}  // namespace engine::render
