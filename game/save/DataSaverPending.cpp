// Stand-ins for the save operations the catalogue calls, so the game links before the
// save service is built. They are weak: the service's own definitions replace them at
// link time. Nothing reaches them while no DataSaver exists, since every caller goes
// through DataSaver::Instance() first. Delete this file once DataSaver.cpp defines them.
#include "engine/core/Log.h"
#include "game/save/DataSaver.h"

namespace game {
namespace {
void NotBuilt(const char* what) { engine::Log::Error("the save service has no {} yet", what); }
}  // namespace

[[gnu::weak]] int DataSaver::GetStoreLevel() { NotBuilt("GetStoreLevel"); return 0; }
[[gnu::weak]] int DataSaver::GetStoreEnlargements() { NotBuilt("GetStoreEnlargements"); return 0; }
[[gnu::weak]] bool DataSaver::IsLicenseUnlocked(int) { NotBuilt("IsLicenseUnlocked"); return false; }
[[gnu::weak]] void DataSaver::SetLicenseUnlocked(int) { NotBuilt("SetLicenseUnlocked"); }
[[gnu::weak]] float DataSaver::GetProductPrice(int) { NotBuilt("GetProductPrice"); return 0.f; }
[[gnu::weak]] void DataSaver::SetProductPrice(int, float) { NotBuilt("SetProductPrice"); }

}  // namespace game
