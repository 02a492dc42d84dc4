#include "game/Templates/AuthoredJsonFile.h"

#include <fstream>
#include <stdexcept>

nlohmann::json AuthoredJsonFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::invalid_argument(path.string() + ": cannot be read");
    }
    nlohmann::json json;
    try {
        in >> json;
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(path.string() + ": not JSON (" + e.what() + ")");
    }
    return json;
}
