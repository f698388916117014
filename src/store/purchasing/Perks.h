// The two standing perks, paid in the daily reset to a player whose save has a record of them: bucks once a day, and a
// random item once a month.
#pragma once

namespace zyla::Perks {

void ProcessSubPack();
void ProcessVipPack();

}  // namespace zyla::Perks
