#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zyla {

std::array<uint8_t, 32> Sha256(std::string_view aBytes);
std::string Sha256Hex(std::string_view aBytes);
// Each byte in decimal, with nothing between them: the form in which bundles' hashes are recorded.
std::string Sha256Decimal(std::string_view aBytes);

}  // namespace zyla
