/*
 * Runs the review flow in two steps, each returning an operation at once and completing it from a
 * timer. The request yields a ReviewInfo, and the launch accepts it only if its id is positive.
 */
#include "engine/sdk/LocalReviewService.h"

#include "engine/sdk/SdkTimers.h"

namespace engine::sdk {

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

std::shared_ptr<RequestReviewOperation> LocalReviewService::RequestReviewFlow() {
    auto op = std::make_shared<RequestReviewOperation>();
    const auto error = requestError_;
    // Ids start at 1, and a failed request gets 0 without using one up: success, failure, success
    // gives 1, 0, 2.
    const ReviewInfo info{error == ReviewErrorCode::NoError ? nextInfo_++ : 0};
    log_.Write("RequestReviewFlow");
    // The callback shares ownership of the operation, so it can be completed even if the caller
    // has dropped it. The error was read at the call, so a later SetRequestError doesn't alter it.
    SdkTimers::After(0.f, token_, [this, op, error, info] {
        log_.Write("RequestReviewFlowCompleted", {{"error", ToString(error)}, {"reviewInfo", info.id}});
        op->Complete(error, info);
    });
    return op;
}

std::shared_ptr<ReviewOperation> LocalReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    auto op = std::make_shared<ReviewOperation>();
    // A flow can be launched only with the info of a request that succeeded.
    const auto error = info.id > 0 ? launchError_ : ReviewErrorCode::ErrorLaunchingFlow;
    // Counted at the call, before the operation completes; failed launches are left out.
    if (error == ReviewErrorCode::NoError) ++launches_;
    log_.Write("LaunchReviewFlow", {{"reviewInfo", info.id}});
    SdkTimers::After(0.f, token_, [this, op, error] {
        log_.Write("LaunchReviewFlowCompleted", {{"error", ToString(error)}});
        op->Complete(error);
    });
    return op;
}

}  // namespace engine::sdk
