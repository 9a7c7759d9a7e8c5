#pragma once
// The file side of the save: the four copies written in rotation, the preference that names
// the copy written last, the walk over the copies at load (the newest complete one wins),
// the copies that cannot be read moved out of the rotation's way, and the choice between
// the local copy and the cloud's. DataSaver owns the document and decides when to save;
// this class decides where, and which copy to believe.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SaveDocument.h"
#include "engine/time/DateTime.h"

namespace game {

class SaveFiles {
public:
    // The number of copies in the rotation.
    static constexpr int RotationSize = 4;
    static inline const std::array<std::string, RotationSize> saveNames{"save", "save_1", "save_2", "save_3"};
    static constexpr const char* LastSaveIndexKey = "DataSaver.LastSaveIndexKey";
    // The folder inside the data folder where copies that could not be read are kept.
    static constexpr const char* DamagedFolder = "damaged";
    // How many such sets are kept; older ones are removed.
    static constexpr int KeptDamagedSets = 3;

    // ---- the rotation
    // The index of the copy written last, from the preferences (0 when absent or out of
    // range). The preference moves in memory with every save and reaches the preferences
    // file with PersistIndex, at pause, quit and the exit save: the load does not need it,
    // since it believes the copies' own counters, so no save pays a second durable write.
    static int GetLastSaveIndex();
    static void SetLastSaveIndex(int index);
    // Writes the preference now, when it has moved since it was last written.
    static void PersistIndex();
    // Takes the next copy for a save: the one after the copy handed out last, wrapping from
    // the last to the first. A save still being written has its copy already, so two saves
    // queued one after the other go to two copies.
    int IncrementSaveFileIndex();
    // The rotation goes on after this copy (the one just loaded or created).
    void ContinueAfter(int index);
    static std::filesystem::path GetPath(int index);
    static const std::string& NameOf(int index) { return saveNames[static_cast<size_t>(index)]; }

    // ---- the load
    // Whether any of the copies exists.
    bool AnyExists();
    // Removes what a kill in the middle of a write left behind.
    static void ClearStaleTemporaryFiles();
    // Reads every copy that exists and keeps the newest one that reads whole and passes
    // `isValid`: the highest save counter, then the latest save time, then the rotation's
    // order backwards from the copy written last (for copies from before the counter). The
    // preference index is not believed on its own: a kill between the index and the file,
    // a failed write or a damaged preferences file must not send a launch back to an older
    // copy. Nothing when no copy passes; the highest counter seen is kept either way.
    std::optional<engine::SaveDocument> LoadNewest(const engine::SaveDocument& like,
                                                   const std::function<bool(engine::SaveDocument&)>& isValid);
    // The highest save counter among the copies read by the last LoadNewest.
    int64_t HighestCounter() const { return highestCounter_; }
    // Puts the copies out of the rotation's way, into a set of their own under
    // DamagedFolder, so the initial save does not write over what the player had.
    void MoveDamagedFilesAside();
    // Writes the text of the initial save as copy 0.
    static bool CreateInitialSaveFile(std::string_view text);
    static void ClearLocalSave();

    // ---- the cloud copy and the copies' age
    static engine::DateTime SaveTimeOf(engine::SaveDocument& doc);
    static int64_t SaveCounterOf(engine::SaveDocument& doc);
    // The local copy wins only when its save time is strictly later.
    static engine::SaveDocument& GetLatestSave(engine::SaveDocument& local, engine::SaveDocument& cloud);

    // What the last load walked: the copy it took, the copies that failed, their paths.
    int loadTryIndex = 0;
    std::vector<int> invalidPathIndices;
    std::array<std::filesystem::path, RotationSize> saveFilePaths;

private:
    bool TryStartLoadDatabase(int index, engine::SaveDocument& doc,
                              const std::function<bool(engine::SaveDocument&)>& isValid);

    int lastHandedOut_ = 0;
    int64_t highestCounter_ = 0;
};

}  // namespace game
