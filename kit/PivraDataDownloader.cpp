#include "kit/PivraDataDownloader.h"

#include <memory>

#include "engine/net/Http.h"
#include "kit/PivraSettings.h"
#include "kit/Utils/Logger.h"

namespace pivra {

using Utils::Logger;

engine::Routine PivraDataDownloader::GetData(std::string dataId, std::string url, std::size_t maxBytes) {
    // The logger masks the application key wherever the address carries it.
    Logger::Info("Downloading from: " + url);
    engine::net::HttpRequest request;
    request.url = url;
    request.maxBodyBytes = maxBytes > 0 ? maxBytes : PivraSettings::MaxContentBytes();
    // A server that sends nothing is given up after the kit's silence limit; one that sends
    // slowly may take as long as the largest answer takes at the slowest rate the kit waits
    // for, so a big content file on a slow line is cached instead of cut and fetched again.
    request.stallSeconds = PivraSettings::RequestTimeoutSeconds();
    request.timeoutSeconds = PivraSettings::RequestTimeoutSeconds() +
                             static_cast<float>(request.maxBodyBytes) / PivraSettings::SlowestBytesPerSecond();
    request.httpsOnly = !PivraSettings::AllowPlainHttp();
    auto response = std::make_shared<std::optional<engine::net::HttpResponse>>();
    engine::net::Http::Get(*this, std::move(request),
                           [response](const engine::net::HttpResponse& r) { *response = r; });
    // The wait holds a plain pointer into this frame: g++ 12 may destroy a temporary of a
    // co_await expression twice, which a captured shared_ptr would not survive.
    const std::optional<engine::net::HttpResponse>* answer = response.get();
    engine::WaitUntil answered{[answer] { return answer->has_value(); }};
    co_await std::move(answered);

    const engine::net::HttpResponse& r = **response;
    if (!r.ok()) {
        Logger::Error("error occurred while downloading: " + r.error);
        OnDataDownloadCompleted.Raise(DownloadedData(dataId, std::nullopt, false));
    } else {
        OnDataDownloadCompleted.Raise(DownloadedData(dataId, r.body, true));
    }
}

void PivraDataDownloader::Download(std::string dataId, std::string url) {
    StartCoroutine(GetData(std::move(dataId), std::move(url)));
}

}  // namespace pivra

ENGINE_REGISTER_COMPONENT(pivra::PivraDataDownloader)
