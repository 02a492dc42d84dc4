/*
 * Converts between Image and PNG files through libpng's simplified API, whose calls return zero on
 * failure and leave the reason in png.message. Rows are tightly packed RGBA in both directions,
 * which is what the row stride of 0 asks for.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cstring>

namespace engine::render {

bool PngFile::Write(const std::string& path, const Image& image, std::string* error) {
    // The buffer must match the size exactly, as libpng gets only a pointer: a 2 x 2 image needs
    // 16 bytes.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        if (error) {
            *error = "empty or malformed image";
        }
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr) == 0) {
        if (error) {
            *error = png.message;
        }
        png_image_free(&png);
        return false;
    }
    return true;
}

std::optional<Image> PngFile::Read(const std::string& path, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        if (error) {
            *error = png.message;
        }
        return std::nullopt;
    }
    // Set after the header is read, because that call fills in the file's own format.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        if (error) {
            *error = png.message;
        }
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace engine::render
