// Reading one key of the title data or of a player's user data. Include this from source files only.
#pragma once

#include <optional>

#include "engine/data/JsonFields.h"
#include "engine/platform/Log.h"
#include "state/backend/PlayFabModels.h"

namespace zyla {

// Nothing when the key is absent or is not a T at all. Whatever could not be read is logged.
template <class T>
std::optional<T> ReadBackendPayload(const BackendData& aData, const std::string& aKey) {
  const std::string* lText = aData.Find(aKey);
  if (!lText) return std::nullopt;
  T lPayload;
  std::vector<std::string> lProblems;
  const bool lWasRead = FromJsonText(*lText, lPayload, &lProblems);
  for (const std::string& lProblem : lProblems) Log::Error("[Live Operations] - '{}' is malformed: {}", aKey, lProblem);
  return lWasRead ? std::optional(std::move(lPayload)) : std::nullopt;
}

}  // namespace zyla
