/*
 * Hashes bytes with OpenSSL and formats the digest as hex or decimal text.
 */
#include "engine/platform/Sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace zyla {

std::array<uint8_t, 32> Sha256(std::string_view aBytes) {
  std::array<uint8_t, 32> lDigest{};
  SHA256(reinterpret_cast<const unsigned char*>(aBytes.data()), aBytes.size(), lDigest.data());
  return lDigest;
}

// Two digits a byte, so 5 becomes 05 and the result is always 64 characters.
std::string Sha256Hex(std::string_view aBytes) { return fmt::format("{:02x}", fmt::join(Sha256(aBytes), "")); }

std::string Sha256Decimal(std::string_view aBytes) { return fmt::format("{}", fmt::join(Sha256(aBytes), "")); }

}  // namespace zyla
