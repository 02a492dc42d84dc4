#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::save {

// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
public:
    // Replaces the file at `path` with `text`: writes a temporary file in the same folder, flushes it to
    // the disk, then renames it over the old file, so a reader sees either the old text or the new one.
    // Creates the folder when it is missing. Throws SaveWriteError when any step fails; the old file is
    // then untouched and no temporary file is left behind.
    static void Write(const std::filesystem::path& path, const std::string& text);

    // The whole text of the file, or nothing when it does not exist. Throws SaveReadError when the
    // file exists but cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine::save
