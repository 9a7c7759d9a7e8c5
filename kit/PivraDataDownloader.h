#pragma once
// Every HTTP GET of the kit: the configuration and the content files. Each result goes to
// every subscriber of the one notice, so subscribers match results by their data id.
// Requests are https only (unless the tests allow plain http), are given up when nothing
// comes for the kit's time-out or when they take longer than their largest answer takes at
// the slowest rate the kit waits for, and refuse an answer larger than the bound asked for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace pivra {

class PivraDataDownloader : public engine::Component {
    ENGINE_COMPONENT(PivraDataDownloader)
public:
    static constexpr const char* ObjectName = "[PivraDataDownloader]";

    struct DownloadedData {
        DownloadedData() = default;
        DownloadedData(std::string dataId, std::optional<std::vector<std::uint8_t>> data, bool success)
            : DataId(std::move(dataId)), Data(std::move(data)), Success(success) {}
        std::string DataId;
        std::optional<std::vector<std::uint8_t>> Data;  // absent after a failure
        bool Success = false;
    };

    engine::Event<const DownloadedData&> OnDataDownloadCompleted =
        engine::Event<const DownloadedData&>::WithEmptyHandler();

    // The routine of one request. maxBytes 0 takes the bound of content files.
    engine::Routine GetData(std::string dataId, std::string url, std::size_t maxBytes = 0);
    void Download(std::string dataId, std::string url);
};

}  // namespace pivra
