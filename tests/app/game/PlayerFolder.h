#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TempFolder.h"

// Points the save store's per-user folder at a temporary one for the test, and puts the old value back.
class PlayerFolder {
public:
    PlayerFolder() {
        if (const char* old = std::getenv(kVariable)) {
            _old = old;
        }
        setenv(kVariable, _folder.Path().c_str(), 1);
    }
    ~PlayerFolder() {
        if (_old) {
            setenv(kVariable, _old->c_str(), 1);
        } else {
            unsetenv(kVariable);
        }
    }
    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    static constexpr const char* kVariable = "RUNECLASH_DATA_DIR";
    TempFolder _folder;
    std::optional<std::string> _old;
};
