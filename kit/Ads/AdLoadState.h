#pragma once
// The loading of one ad unit: at most one request at a time (a retry that waits counts
// as one), so a burst of show attempts asks the network once; and failed loads retried
// after a wait that doubles from FirstRetrySeconds up to MaxRetrySeconds, so a network
// without fill is not hammered.
#include <algorithm>

namespace pivra::Ads {

class AdLoadState {
public:
    static constexpr float FirstRetrySeconds = 1.f;
    static constexpr float MaxRetrySeconds = 64.f;

    bool Busy() const { return inFlight_ || retryWaiting_; }
    // False when a request is already under way or waiting.
    bool TryBegin() {
        if (Busy()) return false;
        inFlight_ = true;
        return true;
    }
    void Loaded() {
        inFlight_ = false;
        nextRetry_ = FirstRetrySeconds;
    }
    void Failed() { inFlight_ = false; }
    // Marks a retry as waiting and gives its wait; each one doubles the next.
    float ScheduleRetry() {
        retryWaiting_ = true;
        const float wait = nextRetry_;
        nextRetry_ = std::min(nextRetry_ * 2.f, MaxRetrySeconds);
        return wait;
    }
    void RetryDue() { retryWaiting_ = false; }

private:
    bool inFlight_ = false;
    bool retryWaiting_ = false;
    float nextRetry_ = FirstRetrySeconds;
};

}  // namespace pivra::Ads
