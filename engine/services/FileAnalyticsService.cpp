/*
 * Turns each analytics call into one JSON line and appends it to a file. The event methods build
 * the field text from ready JSON pieces and hand it to Write, which numbers the line, opens the
 * file when needed, moves a full file aside and flushes. Stream and known size belong together:
 * Open sets both, and after a failure the stream is closed so that the next event starts with a
 * new attempt. Failures are counted and do not reach the caller as exceptions from Write itself.
 */
#include "engine/services/FileAnalyticsService.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine::services {

namespace {

// Starts with a comma so that results can be joined and placed straight after the event name. The
// value must already be JSON text, so callers pass strings through Quote first; the key is written
// as it is.
std::string Field(const char* key, const std::string& jsonValue) {
    return std::string(",\"") + key + "\":" + jsonValue;
}

std::string ValueJson(const IAnalyticsService::ParamValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Text is quoted and a switch becomes the bare word true or false. Without its own
            // branch a bool would go through to_string and appear as 1 or 0.
            if constexpr (std::is_same_v<T, std::string>) {
                return FileAnalyticsService::Quote(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

}  // namespace

FileAnalyticsService::FileAnalyticsService(std::filesystem::path dataFolder, std::uintmax_t maxBytes,
                                           Reporter reporter)
    : _file(dataFolder / kFileName),
      _rotated(dataFolder / kRotatedFileName),
      _maxBytes(maxBytes),
      _reporter(std::move(reporter)) {
    if (maxBytes == 0) {
        throw std::invalid_argument("FileAnalyticsService: the size limit must be above 0 bytes");
    }
    // An empty std::function throws when called, so a default is put in place here and Fail can
    // call the reporter without a check.
    if (!_reporter) {
        _reporter = [](const std::string& text) { std::cerr << text << '\n'; };
    }
}

FileAnalyticsService::~FileAnalyticsService() {
    Close();
}

std::string FileAnalyticsService::Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test below
        // 0x20. The unsigned copy keeps UTF-8 bytes out of the control character branch, so they
        // are copied unchanged.
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

// Does nothing while a stream is open, so Write can call it for every event. The first event, not
// the constructor, therefore creates the file.
bool FileAnalyticsService::Open() {
    if (_stream != nullptr) {
        return true;
    }
    _stream = std::fopen(_file.c_str(), "ab");
    if (_stream == nullptr) {
        return false;
    }
    std::error_code error;
    // Append mode keeps the lines of earlier runs, so counting starts from the size on disk and
    // the limit covers them too.
    auto size = std::filesystem::file_size(_file, error);
    _size = error ? 0 : size;
    return true;
}

void FileAnalyticsService::Close() {
    if (_stream != nullptr) {
        std::fclose(_stream);
        _stream = nullptr;
    }
}

// Counts every dropped line but reports just the first, since _reported stays set even after
// writing works again.
void FileAnalyticsService::Fail(const std::string& why) {
    ++_dropped;
    if (!_reported) {
        _reported = true;
        _reporter("analytics: " + why + "; lines are dropped until it can be written");
    }
}

void FileAnalyticsService::Write(const char* event, const std::string& fields) {
    // The sequence counts every event, written or dropped, so a gap shows a lost line.
    ++_seq;
    std::string line = "{\"seq\":" + std::to_string(_seq) + ",\"event\":" + Quote(event) + fields + "}\n";
    if (!Open()) {
        Fail("the event file cannot be opened");
        return;
    }
    // A line that ends exactly at the limit still fits: with a limit of 100 and 90 bytes used, 10
    // more stay and 11 move the file aside. The test for an empty file lets a single line longer
    // than the limit be written instead of moving empty files around.
    if (_size > 0 && _size + line.size() > _maxBytes) {
        // The handle is closed first because some platforms refuse to rename an open file. The
        // Open below then creates a new file under the old name and reads its size afresh.
        Close();
        std::error_code error;
        std::filesystem::rename(_file, _rotated, error);
        if (error || !Open()) {
            Close();
            Fail("the event file cannot be moved aside");
            return;
        }
    }
    // Flushing is part of the success test, because fwrite may only have filled the buffer and a
    // full disk can show up as late as the flush.
    if (std::fwrite(line.data(), 1, line.size(), _stream) != line.size() || std::fflush(_stream) != 0) {
        // What part of the line reached the file is unknown; start over from a fresh handle next time.
        Close();
        Fail("an event line cannot be written");
        return;
    }
    _size += line.size();
    ++_written;
}

void FileAnalyticsService::LevelStarted(int level) {
    Write("level_started", Field("level", std::to_string(level)));
}

void FileAnalyticsService::LevelFailed(const std::string& reason) {
    Write("level_failed", Field("reason", Quote(reason)));
}

void FileAnalyticsService::LevelCompleted() {
    Write("level_completed", "");
}

void FileAnalyticsService::GameplayStarted() {
    Write("gameplay_started", "");
}

// Dimensions keep the caller's order, and an empty list is written as []. For {"a", "b"} the field
// reads "dimensions":["a","b"].
void FileAnalyticsService::DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) {
    std::string list = "[";
    for (std::size_t i = 0; i < dimensions.size(); ++i) {
        list += (i == 0 ? "" : ",") + Quote(dimensions[i]);
    }
    list += "]";
    Write("design", Field("name", Quote(name)) + Field("dimensions", list));
}

// Builds the object by hand so that parameters stay in the caller's order. Both names and text
// values are escaped.
void FileAnalyticsService::CustomEvent(const std::string& name, const Params& params) {
    std::string object = "{";
    for (std::size_t i = 0; i < params.size(); ++i) {
        object += (i == 0 ? "" : ",") + Quote(params[i].first) + ":" + ValueJson(params[i].second);
    }
    object += "}";
    Write("custom", Field("name", Quote(name)) + Field("params", object));
}

void FileAnalyticsService::ItemObtained(const std::string& itemId, int itemLevel, FlowReason reason) {
    Write("item_obtained", Field("item", Quote(itemId)) + Field("level", std::to_string(itemLevel)) +
                               Field("reason", Quote(FlowReasonName(reason))));
}

void FileAnalyticsService::ItemUpgraded(UpgradeKind kind, const std::string& itemId, int itemLevel,
                                        FlowReason reason) {
    Write("item_upgraded", Field("kind", Quote(UpgradeKindName(kind))) + Field("item", Quote(itemId)) +
                               Field("level", std::to_string(itemLevel)) +
                               Field("reason", Quote(FlowReasonName(reason))));
}

void FileAnalyticsService::OfferShown(const std::string& offerName, const std::string& productId) {
    Write("offer_shown", Field("offer", Quote(offerName)) + Field("product", Quote(productId)));
}

void FileAnalyticsService::RewardedAdOffered(const std::string& placementName,
                                             const std::string& placementKind) {
    Write("ad_offered", Field("placement", Quote(placementName)) + Field("kind", Quote(placementKind)));
}

}  // namespace engine::services
