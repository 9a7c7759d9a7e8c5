#pragma once
// Our stand-in for the in-app review flow: each operation finishes at the start of the
// next frame with the error chosen for it (none by default), and is written to
// "review.jsonl".
#include <memory>

#include "engine/sdk/EventLog.h"
#include "engine/sdk/IReviewService.h"

namespace engine::sdk {

class LocalReviewService : public IReviewService {
public:
    LocalReviewService() : log_("review.jsonl") {}

    std::shared_ptr<RequestReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    void SetRequestError(ReviewErrorCode error) { requestError_ = error; }
    void SetLaunchError(ReviewErrorCode error) { launchError_ = error; }
    int Launches() const { return launches_; }
    const EventLog& Events() const { return log_; }

private:
    std::shared_ptr<void> token_ = std::make_shared<int>(0);
    EventLog log_;
    ReviewErrorCode requestError_ = ReviewErrorCode::NoError;
    ReviewErrorCode launchError_ = ReviewErrorCode::NoError;
    int nextInfo_ = 1;
    int launches_ = 0;
};

}  // namespace engine::sdk
