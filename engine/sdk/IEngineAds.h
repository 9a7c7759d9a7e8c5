#pragma once
// The engine ad network's SDK as the game's adapter uses it: initialise with a game id,
// load and show ad units by id, ask whether an ad is on screen, pass consent metadata.
// Answers come later on the main thread through the listener given with each call.
#include <functional>
#include <string>

#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

enum class EngineAdsInitializationError { Unknown, InternalError, InvalidArgument };
enum class EngineAdsLoadError { Unknown, InitializeFailed, Internal, InvalidArgument, NoFill, Timeout };
enum class EngineAdsShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError
};
enum class EngineAdsShowCompletionState { Skipped, Completed, Unknown };

const char* ToString(EngineAdsInitializationError e);
const char* ToString(EngineAdsLoadError e);
const char* ToString(EngineAdsShowError e);
const char* ToString(EngineAdsShowCompletionState s);

struct EngineAdsInitializationListener {
    std::function<void()> onComplete;
    std::function<void(EngineAdsInitializationError, const std::string& message)> onFailed;
};

struct EngineAdsLoadListener {
    std::function<void(const std::string& unitId)> onLoaded;
    std::function<void(const std::string& unitId, EngineAdsLoadError, const std::string& message)> onFailed;
};

struct EngineAdsShowListener {
    std::function<void(const std::string& unitId, EngineAdsShowError, const std::string& message)> onFailure;
    std::function<void(const std::string& unitId)> onStart;
    std::function<void(const std::string& unitId)> onClick;
    std::function<void(const std::string& unitId, EngineAdsShowCompletionState)> onComplete;
};

class IEngineAds {
public:
    virtual ~IEngineAds() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, EngineAdsInitializationListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& unitId, EngineAdsLoadListener listener) = 0;
    virtual void Show(const std::string& unitId, EngineAdsShowListener listener) = 0;
    // An ad of this network is on screen.
    virtual bool IsShowing() const = 0;
    virtual void SetMetaData(const AdMetaData& metaData) = 0;
};

}  // namespace engine::sdk
