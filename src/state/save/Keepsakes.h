// Copies of a file that could not be used, kept beside it for recovery by hand: "NAME.damaged", then "NAME.damaged2",
// "NAME.damaged3" and so on, numbered in the order they were kept. Only the newest few stay, so that damage that comes
// back at every start (a write torn again and again, a cloud copy read each time) can't fill the disk. The file itself
// and every other name are never touched.
#pragma once

#include <string>

namespace zyla::Keepsakes {

inline constexpr int KEPT = 5;

// Where the next keepsake of the file at aPath goes: after the newest, at a name that nothing has.
std::string NextPath(const std::string& aPath);
// Deletes the oldest keepsakes of the file at aPath beyond the newest KEPT.
void ForgetOldest(const std::string& aPath);

}  // namespace zyla::Keepsakes
