/*
 * Answers a review request with one log line and no result, so callers simply carry on.
 */
#include "shell/rating/IOSReviewRequest.h"

#include "engine/platform/Log.h"

namespace zyla {

void IOSReviewRequest::RequestReview() {
  Log::Info("Native iOS review request wasn't performed due to incompatible platform.");
}

}  // namespace zyla
