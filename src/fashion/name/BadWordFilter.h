// Stars out bad words and web addresses in what a player wrote, whatever the case and through look-alike digits. Most
// words count only when they stand alone, so that Cassie and Dickens keep their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace zyla {

template <class T>
class Type;

class BadWordFilter : public DataAsset {
 public:
  static void Describe(Type<BadWordFilter> aType);

  std::string ReplaceAll(std::string_view aText) const;

 private:
  bool IsWebAddress(std::string_view aToken) const;
  void HideWebAddresses(std::string& aText) const;

  // All in lower case.
  std::vector<std::string> words;
  std::vector<std::string> stems;  // these count inside a longer word too
  std::vector<std::string> domains;
};

}  // namespace zyla
