#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/IAnalyticsService.h"

namespace engine::services {

// Writes every event as one JSON object a line to `<data folder>/analytics.jsonl`, appending, flushed per
// line:
// {"seq":1,"event":"level_started","level":3}. `seq` counts from 1 for each service (each run of the game);
// arguments go by name, enumerations by name, custom parameters in the caller's order. No key, no player or
// device identifier and no path is written. When the file would pass the size limit (8 MiB) it is moved to
// `analytics.1.jsonl` (replacing an older one) and a new file begun. A line that cannot be written is
// dropped; the first such failure is reported through the reporter (standard error by default) and the game
// goes on.
class FileAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 8u * 1024u * 1024u;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRotatedFileName = "analytics.1.jsonl";

    using Reporter = std::function<void(const std::string&)>;

    // Throws std::invalid_argument when maxBytes is 0.
    explicit FileAnalyticsService(std::filesystem::path dataFolder,
                                  std::uintmax_t maxBytes = kDefaultMaxBytes, Reporter reporter = {});
    ~FileAnalyticsService() override;
    FileAnalyticsService(const FileAnalyticsService&) = delete;
    FileAnalyticsService& operator=(const FileAnalyticsService&) = delete;

    void LevelStarted(int level) override;
    void LevelFailed(const std::string& reason) override;
    void LevelCompleted() override;
    void GameplayStarted() override;
    void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) override;
    void CustomEvent(const std::string& name, const Params& params) override;
    void ItemObtained(const std::string& itemId, int itemLevel, FlowReason reason) override;
    void ItemUpgraded(UpgradeKind kind, const std::string& itemId, int itemLevel, FlowReason reason) override;
    void OfferShown(const std::string& offerName, const std::string& productId) override;
    void RewardedAdOffered(const std::string& placementName, const std::string& placementKind) override;

    // Lines written and lines dropped so far.
    std::size_t LinesWritten() const { return _written; }
    std::size_t LinesDropped() const { return _dropped; }

    // The JSON text of a string, quoted and escaped.
    static std::string Quote(const std::string& text);

private:
    // Writes `{"seq":N,"event":"<event>"<fields>}` and a line break; `fields` starts with a comma when not
    // empty.
    void Write(const char* event, const std::string& fields);
    bool Open();
    void Close();
    void Fail(const std::string& why);

    std::filesystem::path _file;
    std::filesystem::path _rotated;
    std::uintmax_t _maxBytes;
    Reporter _reporter;
    std::FILE* _stream = nullptr;
    std::uintmax_t _size = 0;
    long long _seq = 0;
    std::size_t _written = 0;
    std::size_t _dropped = 0;
    bool _reported = false;
};

}  // namespace engine::services
