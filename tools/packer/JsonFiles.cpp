#include "packer/JsonFiles.h"

#include <nlohmann/json.hpp>

namespace zyla::packer {

void CheckJson(const Path& aFile, std::string_view aText) {
  try {
    std::ignore = nlohmann::json::parse(aText);
  } catch (const nlohmann::json::parse_error& lError) {
    // "[json.exception.parse_error.101] parse error at line 3, column 1: syntax error while parsing ...": the
    // position is given as the line, and the rest is the reason.
    std::string_view lReason = lError.what();
    const size_t lAt = lReason.find(": ", lReason.find("column "));
    if (lAt != std::string_view::npos) lReason.remove_prefix(lAt + 2);
    throw ContentError(aFile, LineAt(aText, static_cast<std::ptrdiff_t>(lError.byte) - 1), lReason);
  }
}

}  // namespace zyla::packer
