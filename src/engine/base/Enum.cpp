/*
 * Turns the text of an enumerator list into names and values, and finds members by either. Values
 * count on from the previous member unless one is written out: "A, B=4, C" gives 0, 4 and 5.
 */
#include "engine/base/Enum.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zyla {
namespace {

int ParseValue(std::string_view aText) {
  const size_t lShift = aText.find("<<");
  const std::optional<int> lNumber = ParseInt(aText.substr(0, lShift));
  // Without a shift this is 0 and leaves the number as it is; "1<<3" gives 1 and 3, so 8.
  const std::optional<int> lBits = lShift == std::string_view::npos ? 0 : ParseInt(aText.substr(lShift + 2));
  if (!lNumber || !lBits) throw Error(fmt::format("A named enumeration can't have the value \"{}\"", aText));
  return *lNumber << *lBits;
}

}  // namespace

EnumTable::EnumTable(std::string_view aSource) {
  while (!Trim(aSource).empty()) {
    const std::string_view lMember = aSource.substr(0, aSource.find(','));
    // The last member has no comma after it, so the extra 1 would run past the end.
    aSource.remove_prefix(std::min(lMember.size() + 1, aSource.size()));
    const size_t lEquals = lMember.find('=');
    const int lNext = members.empty() ? 0 : members.back().value + 1;
    members.push_back({Trim(lMember.substr(0, lEquals)),
                       lEquals == std::string_view::npos ? lNext : ParseValue(lMember.substr(lEquals + 1))});
  }
}

const EnumTable::Member* EnumTable::Find(int aValue) const {
  const auto lFound = std::ranges::find(members, aValue, &Member::value);
  return lFound == members.end() ? nullptr : &*lFound;
}

const EnumTable::Member* EnumTable::Find(std::string_view aName) const {
  const auto lFound = std::ranges::find(members, aName, &Member::name);
  return lFound == members.end() ? nullptr : &*lFound;
}

}  // namespace zyla
