#include "state/save/Keepsakes.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace zyla::Keepsakes {
namespace {

// The longest number that is taken for one of ours, so that the next one still fits.
constexpr size_t kMaxDigits = 9;

std::string Stem(const std::string& aPath) { return aPath + ".damaged"; }

std::string PathOf(const std::string& aPath, int aNumber) {
  return aNumber == 1 ? Stem(aPath) : fmt::format("{}{}", Stem(aPath), aNumber);
}

// 1 for "NAME.damaged", n for "NAME.damagedn" as this writes it; none for any other name.
std::optional<int> NumberOf(std::string_view aName, std::string_view aStem) {
  if (!aName.starts_with(aStem)) return std::nullopt;
  const std::string_view lDigits = aName.substr(aStem.size());
  if (lDigits.empty()) return 1;
  const bool lIsOurs = lDigits.size() <= kMaxDigits && lDigits.front() != '0' &&
                       std::ranges::all_of(lDigits, [](char a) { return a >= '0' && a <= '9'; });
  const std::optional<int> lNumber = lIsOurs ? ParseInt(lDigits) : std::nullopt;
  return lNumber && *lNumber >= 2 ? lNumber : std::nullopt;
}

// Those that are files, oldest first.
std::vector<int> KeptNumbers(const std::string& aPath) {
  const std::filesystem::path lPath(aPath);
  const std::string lStem = Stem(lPath.filename().string());
  std::vector<int> lNumbers;
  for (const std::string& lName : Files().List(lPath.parent_path().string())) {
    if (const std::optional<int> lNumber = NumberOf(lName, lStem)) lNumbers.push_back(*lNumber);
  }
  std::ranges::sort(lNumbers);
  return lNumbers;
}

}  // namespace

std::string NextPath(const std::string& aPath) {
  const std::vector<int> lKept = KeptNumbers(aPath);
  int lNumber = lKept.empty() ? 1 : lKept.back() + 1;
  // Whatever is not a file is not listed, and is not replaced either.
  while (Files().Look(PathOf(aPath, lNumber)) != FileSystem::Entry::None) ++lNumber;
  return PathOf(aPath, lNumber);
}

void ForgetOldest(const std::string& aPath) {
  const std::vector<int> lKept = KeptNumbers(aPath);
  for (size_t i = 0; i + KEPT < lKept.size(); ++i) {
    const std::string lOldest = PathOf(aPath, lKept[i]);
    if (Files().Delete(lOldest)) {
      Log::Info("Forgot \"{}\": the newest {} are kept.", lOldest, KEPT);
    } else {
      Log::Warning("Unable to delete \"{}\": {}", lOldest, Files().LastError());
    }
  }
}

}  // namespace zyla::Keepsakes
