#pragma once
// The cloud key-value store: texts under keys, kept on this device and exchanged with a
// shared folder (the "cloud") when synchronised. Writes and reads work on the local copy at
// once; Synchronize sends the local changes to the folder and takes the folder's values back,
// on a worker thread, and its result reaches the main thread in a later frame. Between
// devices the last one to synchronise a key wins it.
//
// The folder is a setting (SetFolder); without one the store is not available and every
// synchronisation fails. Tests of callers can make synchronisations fail or never answer.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/Event.h"

namespace engine {

class CloudStore {
public:
    static constexpr const char* FileName = "cloud-keyvalue.json";

    enum class Behaviour {
        Normal,
        Fail,         // every synchronisation reports failure and exchanges nothing
        NeverAnswer,  // synchronisations are accepted and never complete
    };

    // The game's store.
    static CloudStore& Instance();

    CloudStore();
    explicit CloudStore(std::filesystem::path folder);
    // Lets a synchronisation under way finish writing; its result is no longer delivered.
    ~CloudStore();
    CloudStore(const CloudStore&) = delete;
    CloudStore& operator=(const CloudStore&) = delete;

    void SetFolder(std::filesystem::path folder);
    const std::filesystem::path& Folder() const { return folder_; }
    bool IsAvailable() const { return !folder_.empty(); }

    void SetString(std::string_view key, std::string_view value);
    std::optional<std::string> GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    void RemoveKey(std::string_view key);

    // The completion (if any) runs first, then SynchronizeCompleted; both on the main
    // thread, in a frame after the call, with the success flag.
    void Synchronize(std::function<void(bool)> completion = {});
    Event<bool> SynchronizeCompleted;
    // Synchronisations asked for whose result has not been delivered yet.
    int PendingSynchronizations() const { return inFlight_; }

    // The signed-in user; empty when there is none.
    const std::string& UserId() const { return userId_; }
    void SetUserId(std::string id) { userId_ = std::move(id); }

    void SetBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
    Behaviour GetBehaviour() const { return behaviour_; }

    // Forgets local values and changes not yet sent (tests).
    void ResetLocal();

private:
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;
    using Values = std::map<std::string, std::string, std::less<>>;
    struct Worker;

    void Deliver(bool success, const Values& remote, Changes sent, const std::function<void(bool)>& completion);

    std::filesystem::path folder_;
    Values values_;    // what this device sees
    Changes pending_;  // local changes not yet sent; nullopt marks a removal
    std::string userId_;
    Behaviour behaviour_ = Behaviour::Normal;
    int inFlight_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
