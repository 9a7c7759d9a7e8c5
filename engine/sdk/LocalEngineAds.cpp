/*
 * Simulates an ad network whose answers come through listeners after the call has returned.
 * Initialize sets the flag that Load and Show test, Load marks a unit as loaded, and Show uses
 * that mark up and hands a placeholder to AdScreen. The outcome of each step is chosen beforehand
 * by an AdBehaviour, per unit or by default. Timers and the screen callback capture this object
 * and are passed token_ with it. Each request is logged when made, and its answer is logged just
 * before the listener hears it.
 */
#include "engine/sdk/LocalEngineAds.h"

#include "engine/sdk/AdScreen.h"
#include "engine/sdk/SdkEnvironment.h"
#include "engine/sdk/SdkTimers.h"

namespace engine::sdk {

// The Unknown case and values outside the enum both end at the final return, so the result is
// never null and can go straight into a log entry.
const char* ToString(EngineAdsInitializationError e) {
    switch (e) {
        case EngineAdsInitializationError::InternalError: return "INTERNAL_ERROR";
        case EngineAdsInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
        case EngineAdsInitializationError::Unknown: break;
    }
    return "UNKNOWN";
}

const char* ToString(EngineAdsLoadError e) {
    switch (e) {
        case EngineAdsLoadError::InitializeFailed: return "INITIALIZE_FAILED";
        case EngineAdsLoadError::Internal: return "INTERNAL_ERROR";
        case EngineAdsLoadError::InvalidArgument: return "INVALID_ARGUMENT";
        case EngineAdsLoadError::NoFill: return "NO_FILL";
        case EngineAdsLoadError::Timeout: return "TIMEOUT";
        case EngineAdsLoadError::Unknown: break;
    }
    return "UNKNOWN";
}

// With no Unknown case here, "UNKNOWN" is returned only for a value that none of the cases lists.
const char* ToString(EngineAdsShowError e) {
    switch (e) {
        case EngineAdsShowError::NotInitialized: return "NOT_INITIALIZED";
        case EngineAdsShowError::NotReady: return "NOT_READY";
        case EngineAdsShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
        case EngineAdsShowError::InvalidArgument: return "INVALID_ARGUMENT";
        case EngineAdsShowError::NoConnection: return "NO_CONNECTION";
        case EngineAdsShowError::AlreadyShowing: return "ALREADY_SHOWING";
        case EngineAdsShowError::InternalError: return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

const char* ToString(EngineAdsShowCompletionState s) {
    switch (s) {
        case EngineAdsShowCompletionState::Skipped: return "SKIPPED";
        case EngineAdsShowCompletionState::Completed: return "COMPLETED";
        case EngineAdsShowCompletionState::Unknown: break;
    }
    return "UNKNOWN";
}

LocalEngineAds::LocalEngineAds() : log_("ads_engine.jsonl") {}

// Returns a reference to stored settings that a later SetBehaviour or SetDefaultBehaviour can
// change, so Load and Show take a copy for use in their callbacks.
const AdBehaviour& LocalEngineAds::BehaviourFor(const std::string& unitId) const {
    const auto it = behaviours_.find(unitId);
    return it != behaviours_.end() ? it->second : defaultBehaviour_;
}

// False both for a unit that never loaded and for one whose ad was used up. Using find keeps the
// query from adding an entry.
bool LocalEngineAds::IsLoaded(const std::string& unitId) const {
    const auto it = loaded_.find(unitId);
    return it != loaded_.end() && it->second;
}

// Gives nullopt when either the category or the key was never sent. An entry sent with a JSON null
// still counts as present and comes back as null.
std::optional<nlohmann::json> LocalEngineAds::MetaData(const std::string& category, const std::string& key) const {
    const auto it = metaData_.find(category);
    if (it == metaData_.end() || !it->second.contains(key)) return std::nullopt;
    return it->second.at(key);
}

void LocalEngineAds::Initialize(const std::string& gameId, bool testMode, EngineAdsInitializationListener listener) {
    log_.Write("Initialize", {{"gameId", SdkEnvironment::MaskSecret(gameId)}, {"testMode", testMode}});
    // The outcome is fixed at the time of the call: a later SetInitializationFails doesn't change
    // an initialisation already under way.
    const bool fails = initializationFails_ || gameId.empty();
    // gameId is a reference that may be gone when the timer fires, so only whether it was empty is
    // captured. An empty id is reported as InvalidArgument even if failure was also requested.
    SdkTimers::After(0.f, token_, [this, fails, emptyId = gameId.empty(), listener = std::move(listener)] {
        if (fails) {
            const auto error =
                emptyId ? EngineAdsInitializationError::InvalidArgument : EngineAdsInitializationError::InternalError;
            const std::string message = emptyId ? "game id is empty" : "initialisation failed";
            log_.Write("InitializationFailed", {{"error", ToString(error)}, {"message", message}});
            if (listener.onFailed) listener.onFailed(error, message);
            return;
        }
        // Set before the listener runs, so a Load or Show made from inside onComplete already
        // finds the SDK initialised.
        initialized_ = true;
        log_.Write("InitializationComplete");
        if (listener.onComplete) listener.onComplete();
    });
}

void LocalEngineAds::Load(const std::string& unitId, EngineAdsLoadListener listener) {
    log_.Write("Load", {{"unit", unitId}});
    const AdBehaviour behaviour = BehaviourFor(unitId);
    // Without initialisation there is nothing to wait for, so the failure comes without the load
    // time. With loadSeconds at 2, a load waits 2 seconds once initialised and 0 before that.
    const float delay = initialized_ ? behaviour.loadSeconds : 0.f;
    SdkTimers::After(delay, token_, [this, unitId, behaviour, listener = std::move(listener)] {
        const auto fail = [&](EngineAdsLoadError error, const std::string& message) {
            log_.Write("LoadFailed", {{"unit", unitId}, {"error", ToString(error)}, {"message", message}});
            if (listener.onFailed) listener.onFailed(unitId, error, message);
        };
        // Tested again when the timer fires: if initialisation completed since the call, the load
        // carries on as normal.
        if (!initialized_) return fail(EngineAdsLoadError::InitializeFailed, "the SDK is not initialised");
        if (!behaviour.fill) return fail(EngineAdsLoadError::NoFill, "no ad available");
        // Marked before onLoaded, so the listener can call Show at once.
        loaded_[unitId] = true;
        log_.Write("Loaded", {{"unit", unitId}});
        if (listener.onLoaded) listener.onLoaded(unitId);
    });
}

void LocalEngineAds::Show(const std::string& unitId, EngineAdsShowListener listener) {
    log_.Write("Show", {{"unit", unitId}});
    // Failures go through a timer too, so onFailure doesn't run inside the caller's Show. The
    // listener is copied, not moved, because the code further down still needs it when no check
    // fails.
    const auto failLater = [this, unitId, listener](EngineAdsShowError error, std::string message) {
        SdkTimers::After(0.f, token_, [this, unitId, listener, error, message = std::move(message)] {
            log_.Write("ShowFailure", {{"unit", unitId}, {"error", ToString(error)}, {"message", message}});
            if (listener.onFailure) listener.onFailure(unitId, error, message);
        });
    };
    if (!initialized_) return failLater(EngineAdsShowError::NotInitialized, "the SDK is not initialised");
    if (!IsLoaded(unitId)) return failLater(EngineAdsShowError::NotReady, "the unit is not loaded");
    const AdBehaviour behaviour = BehaviourFor(unitId);
    // Cleared before the next two checks, so a failed display or a busy screen also costs the ad
    // and the unit needs a new Load. The two checks above leave the mark as it was.
    loaded_[unitId] = false;  // a shown ad is used up
    if (behaviour.displayFails) return failLater(EngineAdsShowError::VideoPlayerError, "the ad could not be played");
    // AdScreen is shared with the mediation network, so its ad can block this one; showing_ covers
    // this network's shows only.
    if (AdScreen::IsShowing()) return failLater(EngineAdsShowError::AlreadyShowing, "another ad is on screen");
    // Set at once, so IsShowing is already true before onStart is heard.
    showing_ = true;
    SdkTimers::After(0.f, token_, [this, unitId, listener] {
        log_.Write("ShowStart", {{"unit", unitId}});
        if (listener.onStart) listener.onStart(unitId);
    });
    AdPlaceholder placeholder{kNetworkName, unitId, AdFormat::Unknown, behaviour.showSeconds, 0.f};
    AdScreen::Begin(std::move(placeholder), SdkTimers::Guard<bool>(token_, [this, unitId, listener](bool watchedToEnd) {
                        // The flag drops before onComplete, so a listener that asks IsShowing
                        // there gets false. An ad closed early still ends in onComplete, with
                        // Skipped, and not in onFailure.
                        showing_ = false;
                        const auto state = watchedToEnd ? EngineAdsShowCompletionState::Completed
                                                        : EngineAdsShowCompletionState::Skipped;
                        log_.Write("ShowComplete", {{"unit", unitId}, {"state", ToString(state)}});
                        if (listener.onComplete) listener.onComplete(unitId, state);
                    }));
}

void LocalEngineAds::SetMetaData(const AdMetaData& metaData) {
    log_.Write("SetMetaData", {{"category", metaData.category}, {"entries", metaData.entries}});
    // Entries merge into what the category already holds: sending {"a": 1} and then {"b": 2}
    // leaves both, while sending {"a": 3} replaces only "a". A new category starts as JSON null
    // and is made an object first.
    auto& entries = metaData_[metaData.category];
    if (!entries.is_object()) entries = nlohmann::json::object();
    entries.update(metaData.entries);
}

}  // namespace engine::sdk
