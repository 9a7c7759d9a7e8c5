/*
 * Keeps four save files in rotation, picks the newest valid one at load and moves unreadable ones
 * aside. AnyExists fills the path table that the load and MoveDamagedFilesAside use, so it has to
 * run before them. LoadNewest then tries every copy and ranks the valid ones by counter, time and
 * rotation order. ContinueAfter sets where the rotation resumes, and IncrementSaveFileIndex hands
 * out the slot after it. The slot last handed out is held in memory, apart from the stored
 * preference, which SetLastSaveIndex sets. The last functions read a document's age and choose
 * between a local and a cloud copy.
 */
#include "game/save/SaveFiles.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/save/DataSaver.h"
#include "game/save/SaveInfoDatabox.h"

namespace game {

using engine::Log;
namespace fs = std::filesystem;

// ---- the rotation -------------------------------------------------------------------------------

int SaveFiles::GetLastSaveIndex() {
    const int index = engine::Preferences::Instance().GetInt(LastSaveIndexKey, 0);
    // Only 0 to 3 are ever written; anything else starts the walk at the first copy.
    return index >= 0 && index < RotationSize ? index : 0;
}

void SaveFiles::SetLastSaveIndex(int index) { engine::Preferences::Instance().SetIntDeferred(LastSaveIndexKey, index); }

void SaveFiles::PersistIndex() {
    auto& prefs = engine::Preferences::Instance();
    if (prefs.HasUnsavedChanges()) prefs.Save();
}

// Advances the in-memory slot only, wrapping from 3 back to 0; the preference stays as it is until
// SetLastSaveIndex is called.
int SaveFiles::IncrementSaveFileIndex() {
    lastHandedOut_ = lastHandedOut_ + 1 < RotationSize ? lastHandedOut_ + 1 : 0;
    return lastHandedOut_;
}

// After copy 2 is passed here, the next slot handed out is 3, so copy 2 itself is overwritten
// last.
void SaveFiles::ContinueAfter(int index) {
    lastHandedOut_ = index;
    SetLastSaveIndex(index);
}

fs::path SaveFiles::GetPath(int index) { return engine::Platform::DataFolder() / NameOf(index); }

// ---- the load -----------------------------------------------------------------------------------

bool SaveFiles::AnyExists() {
    // All paths are filled before the search, because any_of stops at the first file it finds.
    for (int i = 0; i < RotationSize; ++i) saveFilePaths[static_cast<size_t>(i)] = GetPath(i);
    std::error_code ec;
    return std::any_of(saveFilePaths.begin(), saveFilePaths.end(), [&](const auto& p) { return fs::exists(p, ec); });
}

void SaveFiles::ClearStaleTemporaryFiles() {
    if (const int stale = engine::ClearStaleTemporaryFiles(engine::Platform::DataFolder()); stale > 0)
        Log::Info("DATA SAVER : removed {} unfinished temporary files", stale);
}

bool SaveFiles::TryStartLoadDatabase(int index, engine::SaveDocument& doc,
                                     const std::function<bool(engine::SaveDocument&)>& isValid) {
    const auto& path = saveFilePaths[static_cast<size_t>(index)];
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    bool valid = false;
    // The verdict starts as false and turns true only if this handler runs and isValid accepts the
    // document. A failed LoadFile or an exception overrides it.
    doc.SetLoadedHandler([&valid, &doc, &isValid] { valid = isValid(doc); });
    try {
        doc.SetFileName(NameOf(index));
        if (!doc.LoadFile()) valid = false;
    } catch (const std::exception& e) {
        Log::Error("Exception catch: {}", e.what());
        valid = false;
    }
    // The handler refers to locals of this call, while the document lives on in the caller, so it
    // must be removed before returning.
    doc.SetLoadedHandler(nullptr);
    if (!valid) {
        doc.Clear();
        Log::Warning("DATA SAVER : passing over {}", NameOf(index));
        return false;
    }
    return true;
}

std::optional<engine::SaveDocument> SaveFiles::LoadNewest(const engine::SaveDocument& like,
                                                          const std::function<bool(engine::SaveDocument&)>& isValid) {
    struct Candidate {
        int index;
        int64_t counter;
        engine::DateTime time;
        // Steps back through the rotation from the copy last written. With lastWritten 1, copies
        // 1, 0, 3 and 2 get 0, 1, 2 and 3; adding RotationSize keeps the remainder from going
        // negative.
        int walk;
        engine::SaveDocument doc;
    };
    invalidPathIndices.clear();
    highestCounter_ = 0;
    const int lastWritten = GetLastSaveIndex();
    std::vector<Candidate> valid;
    for (int i = 0; i < RotationSize; ++i) {
        loadTryIndex = i;
        engine::SaveDocument doc = like.NewEmpty();
        if (!TryStartLoadDatabase(i, doc, isValid)) {
            invalidPathIndices.push_back(i);
            continue;
        }
        const int64_t counter = SaveCounterOf(doc);
        const engine::DateTime time = SaveTimeOf(doc);
        // Taken over all valid copies; a rejected file does not contribute its counter.
        highestCounter_ = std::max(highestCounter_, counter);
        valid.push_back({i, counter, time, (lastWritten - i + RotationSize) % RotationSize, std::move(doc)});
    }
    if (valid.empty()) return std::nullopt;
    // The highest counter wins, then the later time, then the shorter walk. Counters 7, 8, 5 and 6
    // pick copy 1. Walk values differ between copies, so no tie is left.
    const auto newest = std::max_element(valid.begin(), valid.end(), [](const Candidate& a, const Candidate& b) {
        if (a.counter != b.counter) return a.counter < b.counter;
        if (a.time != b.time) return a.time < b.time;
        return a.walk > b.walk;
    });
    loadTryIndex = newest->index;
    newest->doc.SetFileName(NameOf(loadTryIndex));
    Log::Info("DATA SAVER : loaded {}", NameOf(loadTryIndex));
    return std::move(newest->doc);
}

void SaveFiles::MoveDamagedFilesAside() {
    const fs::path root = engine::Platform::DataFolder() / DamagedFolder;
    const engine::DateTime now = engine::Clock::Now();
    std::string stamp = now.ToIso();
    // Windows does not allow colons in file names.
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    fs::path set = root / stamp;
    std::error_code ec;
    // A set with the same stamp is never merged into: the second gets the suffix "_2", the next
    // "_3".
    for (int n = 2; fs::exists(set, ec); ++n) set = root / (stamp + "_" + std::to_string(n));
    bool moved = false;
    for (int i = 0; i < RotationSize; ++i) {
        const auto& from = saveFilePaths[static_cast<size_t>(i)];
        if (!fs::exists(from, ec)) continue;
        // The folder is created only once there is a file to move, so no empty set appears when no
        // copy exists.
        if (!moved && !engine::EnsureFolder(set, &ec)) {
            Log::Error("DATA SAVER : cannot keep the unreadable saves in {}: {}", set.string(), ec.message());
            return;
        }
        // A file that cannot be moved is logged and left in place, and the remaining copies are
        // still tried.
        fs::rename(from, set / from.filename(), ec);
        if (ec) Log::Error("DATA SAVER : cannot move {}: {}", from.string(), ec.message());
        else moved = true;
    }
    if (!moved) return;
    Log::Warning("DATA SAVER : no save could be read; the files were moved to {}", set.string());
    // Only the newest few sets are kept, so a device that keeps failing does not fill up.
    std::vector<fs::path> sets;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) sets.push_back(it->path());
    // Directory iteration has no defined order, so the sets are sorted newest first; everything
    // from index KeptDamagedSets on is then removed.
    std::sort(sets.begin(), sets.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code e1, e2;
        return fs::last_write_time(a, e1) > fs::last_write_time(b, e2);
    });
    for (size_t i = KeptDamagedSets; i < sets.size(); ++i) fs::remove_all(sets[i], ec);
}

bool SaveFiles::CreateInitialSaveFile(std::string_view text) {
    std::error_code ec;
    // The folder must exist before the write. If it cannot be made, the write is skipped and ec
    // still holds the folder's error for the log.
    if (engine::EnsureFolder(engine::Platform::DataFolder(), &ec) && engine::WriteFileAtomic(GetPath(0), text, &ec))
        return true;
    Log::Error("cannot write the initial save: {}", ec.message());
    return false;
}

void SaveFiles::ClearLocalSave() {
    for (int i = 0; i < RotationSize; ++i) {
        const auto path = GetPath(i);
        std::error_code ec;
        if (!fs::exists(path, ec)) continue;
        // remove also returns false, without an error, when the file is already gone; only a real
        // error is logged.
        if (!fs::remove(path, ec) && ec) Log::Error("Exception catch: {}", ec.message());
    }
}

// ---- the cloud copy and the copies' age -----------------------------------------------------------

engine::DateTime SaveFiles::SaveTimeOf(engine::SaveDocument& doc) {
    const auto* info = doc.Get<SaveInfoDatabox>(DataSaver::tableName, DataSaver::fieldName, DataSaver::saveInfoKey);
    // A document without save info counts as the oldest possible.
    return info ? info->SaveTime : engine::DateTime::Min();
}

int64_t SaveFiles::SaveCounterOf(engine::SaveDocument& doc) {
    const auto* info = doc.Get<SaveInfoDatabox>(DataSaver::tableName, DataSaver::fieldName, DataSaver::saveInfoKey);
    // Copies without save info share counter 0, so LoadNewest ranks them among themselves by time
    // and then by walk.
    return info ? info->SaveCounter : 0;
}

// Returns a reference to one of the two arguments, so both must outlive its use. The local copy
// wins only when strictly newer; equal times, including two undated documents, give the cloud
// copy.
engine::SaveDocument& SaveFiles::GetLatestSave(engine::SaveDocument& local, engine::SaveDocument& cloud) {
    const engine::DateTime l = SaveTimeOf(local), c = SaveTimeOf(cloud);
    Log::Warning("LOCAL: {} | CLOUD: {}", l.ToIso(), c.ToIso());
    return l > c ? local : cloud;
}

}  // namespace game
