#pragma once

#include <stdexcept>
#include <string>

namespace engine::save {

// A write of the save file that did not complete. The file on disk is the one from before the write.
class SaveWriteError : public std::runtime_error {
public:
    explicit SaveWriteError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::save
