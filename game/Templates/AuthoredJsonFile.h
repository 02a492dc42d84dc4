#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

// A screen's authored file: read whole, or refused with std::invalid_argument naming the path (cannot be
// read, not JSON).
class AuthoredJsonFile {
public:
    static nlohmann::json Read(const std::filesystem::path& path);
};
