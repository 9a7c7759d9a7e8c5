#pragma once
// A worker figure's stage of life: just created, at work, or on its way out.
namespace game {
enum class WorkerState { LookingForJob = 0, Working = 1, GoingHome = 2 };
}
