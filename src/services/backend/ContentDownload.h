// Fetches the address that the backend gave for a content file, be it on the web or in the embedded backend.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Http.h"

namespace zyla::ContentDownload {

inline constexpr std::string_view kEmbeddedScheme = "embedded:";

// Answers on a later frame. The request needs no handle. An answer of more than aLargestBody bytes fails, as the web
// request would fail it.
void Fetch(const std::string& aUrl, int64_t aLargestBody, Callback<const HttpResponse&> aOnDone,
           float aTimeoutSeconds = 60);

}  // namespace zyla::ContentDownload
