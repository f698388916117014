/*
 * Holds the options and the faults once per run, and picks the title's id: one set explicitly wins
 * over the development flag.
 */
#include "services/ServiceOptions.h"

#include "engine/base/RunState.h"

namespace zyla {

ServiceOptions& ServiceOptions::Current() { return RunState<ServiceOptions>(); }

std::string ServiceOptions::TitleId() const {
  if (!titleId.empty()) return titleId;
  return development ? "dev" : "live";
}

ServiceFaults& ServiceFaults::Current() { return RunState<ServiceFaults>(); }

}  // namespace zyla
