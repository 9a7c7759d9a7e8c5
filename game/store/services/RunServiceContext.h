#pragma once
// What a purchase hands the services manager with the service: nothing for most services,
// the length of the hire for a worker. Made by the caller for one call.

namespace game {

class RunServiceContext {
public:
    virtual ~RunServiceContext() = default;
};

class EmptyServiceContext : public RunServiceContext {};

class RunWorkerServiceContext : public RunServiceContext {
public:
    explicit RunWorkerServiceContext(int days = 1) : DaysDuration(days) {}
    // Whole game days of the hire.
    int DaysDuration = 1;
};

}  // namespace game
