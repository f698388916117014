// The native review sheet of the other mobile platform, which this one does not have.
#pragma once

namespace zyla {

class IOSReviewRequest {
 public:
  // Only says, in the log, that no native review was asked for.
  static void RequestReview();
};

}  // namespace zyla
