#pragma once
// The app store's in-app review flow: request a flow, then launch it with the review
// info the request gave. Both are operations that finish later (on the main thread)
// with an error code; a routine waits on IsDone(). Nobody learns whether the player rated.
#include <memory>

namespace engine::sdk {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };

const char* ToString(ReviewErrorCode code);

struct ReviewInfo {
    int id = 0;
};

class ReviewOperation {
public:
    bool IsDone() const { return done_; }
    ReviewErrorCode Error() const { return error_; }
    // For implementations.
    void Complete(ReviewErrorCode error) {
        error_ = error;
        done_ = true;
    }

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
};

class RequestReviewOperation : public ReviewOperation {
public:
    // Valid once done without an error.
    const ReviewInfo& GetResult() const { return info_; }
    void Complete(ReviewErrorCode error, ReviewInfo info) {
        info_ = info;
        ReviewOperation::Complete(error);
    }

private:
    ReviewInfo info_;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<RequestReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace engine::sdk
