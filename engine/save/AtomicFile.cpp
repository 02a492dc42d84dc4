/*
 * Replaces a file's text in one step and reads a file back whole. A write fills a temporary file
 * beside the target, flushes and closes it, renames it over the target and then flushes the
 * folder, so the old text stays in place until the new one is complete. TempFile owns the
 * descriptor and the temporary name meanwhile, so an exception before the rename cleans up by
 * unwinding. A missing file reads as nothing, not as an error.
 */
#include "engine/save/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/save/SaveReadError.h"
#include "engine/save/SaveWriteError.h"

namespace engine::save {

namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// The caller's errno is copied into error before the message is built, so allocations made here
// cannot change the code that is reported.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw SaveWriteError("Cannot " + what + " '" + path.string() + "': " + ErrnoText(error));
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TempFile {
public:
    explicit TempFile(std::filesystem::path folder, const std::filesystem::path& target) {
        std::string pattern = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
        // mkstemp overwrites the X characters in place, so it needs a writable, null-terminated
        // buffer; for save.json the pattern is .save.json.tmp-XXXXXX.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        _fd = ::mkstemp(name.data());
        if (_fd < 0) {
            Fail("create a temporary file in", folder, errno);
        }
        _path = name.data();
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (_fd >= 0) {
            ::close(_fd);
        }
        if (!_kept) {
            std::error_code ignored;
            std::filesystem::remove(_path, ignored);
        }
    }

    int Fd() const { return _fd; }
    const std::filesystem::path& Path() const { return _path; }
    void Close() {
        // The member is cleared before closing, so the destructor does not close the same number
        // again when close fails and Fail throws.
        const int fd = _fd;
        _fd = -1;
        if (::close(fd) != 0) {
            Fail("close", _path, errno);
        }
    }
    void Keep() { _kept = true; }

private:
    int _fd = -1;
    std::filesystem::path _path;
    bool _kept = false;
};

void WriteAll(int fd, const std::string& text, const std::filesystem::path& path) {
    const char* data = text.data();
    std::size_t left = text.size();
    // write may take fewer bytes than asked: if 4 of 10 go through, the next round starts 4 bytes
    // on with 6 left.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", path, errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Makes the rename itself durable; a folder that cannot be opened or flushed is not an error of the
// write, since the new file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void AtomicFile::Write(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw SaveWriteError("Cannot create the folder '" + folder.string() + "': " + error.message());
    }

    TempFile temp(folder, path);
    WriteAll(temp.Fd(), text, temp.Path());
    // The content must reach the disk before the rename does, or a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(temp.Fd()) != 0) {
        Fail("flush", temp.Path(), errno);
    }
    temp.Close();
    if (::rename(temp.Path().c_str(), path.c_str()) != 0) {
        Fail("replace", path, errno);
    }
    temp.Keep();
    SyncFolder(folder);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before error, because status may set an error code for a missing file too, and that
    // case must not throw.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        throw SaveReadError("Cannot read '" + path.string() + "': not a readable file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SaveReadError("Cannot open '" + path.string() + "'");
    }
    std::ostringstream text;
    // For an empty file this sets the fail state on text, not on in, so the result is an empty
    // string rather than nullopt.
    text << in.rdbuf();
    if (in.bad()) {
        throw SaveReadError("Cannot read '" + path.string() + "'");
    }
    return text.str();
}

}  // namespace engine::save
