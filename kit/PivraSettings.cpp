/*
 * Keeps the kit's adjustable settings in one record, which starts from build macros and fixed
 * defaults. Getters read that record at each call, so a change applies to the next request and not
 * to one already prepared. The setters guard what other code relies on: addresses lose their
 * trailing slashes, and limits stay above zero.
 */
#include "kit/PivraSettings.h"

#include <utility>

#ifndef PIVRA_APP_KEY
#define PIVRA_APP_KEY ""
#endif
#ifndef PIVRA_SERVER
// Taken over as given, without the slash trimming of the setter, so the build must supply it
// without a trailing slash.
#define PIVRA_SERVER ""
#endif
#ifndef PIVRA_TEST_SERVER
#define PIVRA_TEST_SERVER ""
#endif
#ifndef PIVRA_PRIVACY_URL
#define PIVRA_PRIVACY_URL ""
#endif

namespace pivra {

namespace {

struct Values {
    std::string applicationKey = PIVRA_APP_KEY;
    std::string server = PIVRA_SERVER;
    std::string testServer = PIVRA_TEST_SERVER;
    std::string privacyUrl = PIVRA_PRIVACY_URL;
    float timeoutSeconds = 5.f;
    // Together with the time-out this sets a request's total limit: for a bound of 256 KiB, 256 /
    // 16 + 5 = 21 seconds.
    float slowestBytesPerSecond = 16.f * 1024;
    std::size_t maxConfigurationBytes = 256 * 1024;
    std::size_t maxContentBytes = 16 * 1024 * 1024;
    int maxImageDimension = 4096;
    bool allowPlainHttp = false;
};

// Built on the first call, so static initialisers elsewhere can already use the settings.
Values& Current() {
    static Values values;
    return values;
}

// "a//" becomes "a", and a text of slashes alone becomes empty. The templates add their own "/"
// after the address.
std::string WithoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

}  // namespace

std::string PivraSettings::ConfigUrlTemplate() { return Current().server + "/{0}/config.json"; }
std::string PivraSettings::ProductionServerPathTemplate() { return Current().server + "/{0}"; }
std::string PivraSettings::TestServerPathTemplate() { return Current().testServer + "/{0}"; }
const std::string& PivraSettings::PrivacyPolicyURL() { return Current().privacyUrl; }

const std::string& PivraSettings::ApplicationKey() { return Current().applicationKey; }
void PivraSettings::SetApplicationKey(std::string key) { Current().applicationKey = std::move(key); }
const std::string& PivraSettings::ServerAddress() { return Current().server; }
void PivraSettings::SetServerAddress(std::string address) {
    Current().server = WithoutTrailingSlash(std::move(address));
}
const std::string& PivraSettings::TestServerAddress() { return Current().testServer; }
void PivraSettings::SetTestServerAddress(std::string address) {
    Current().testServer = WithoutTrailingSlash(std::move(address));
}
void PivraSettings::SetPrivacyPolicyURL(std::string url) { Current().privacyUrl = std::move(url); }

float PivraSettings::RequestTimeoutSeconds() { return Current().timeoutSeconds; }
void PivraSettings::SetRequestTimeoutSeconds(float seconds) {
    if (seconds > 0.f) Current().timeoutSeconds = seconds;
}
float PivraSettings::SlowestBytesPerSecond() { return Current().slowestBytesPerSecond; }
void PivraSettings::SetSlowestBytesPerSecond(float bytesPerSecond) {
    // The downloader divides by this rate, so zero must not get in; a refused value leaves the old
    // one.
    if (bytesPerSecond > 0.f) Current().slowestBytesPerSecond = bytesPerSecond;
}
std::size_t PivraSettings::MaxConfigurationBytes() { return Current().maxConfigurationBytes; }
void PivraSettings::SetMaxConfigurationBytes(std::size_t bytes) {
    if (bytes > 0) Current().maxConfigurationBytes = bytes;
}
std::size_t PivraSettings::MaxContentBytes() { return Current().maxContentBytes; }
void PivraSettings::SetMaxContentBytes(std::size_t bytes) {
    // The downloader takes this bound when it is asked for 0 bytes, so it must not be 0 itself.
    if (bytes > 0) Current().maxContentBytes = bytes;
}
int PivraSettings::MaxImageDimension() { return Current().maxImageDimension; }
bool PivraSettings::AllowPlainHttp() { return Current().allowPlainHttp; }
void PivraSettings::SetAllowPlainHttp(bool allow) { Current().allowPlainHttp = allow; }

// Assigns into the same record, so references handed out by the getters stay valid but read the
// start values.
void PivraSettings::Reset() { Current() = Values{}; }

}  // namespace pivra
