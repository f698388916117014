// Enumerations that know their members' names, for content files and log lines:
//
//   NAMED_ENUM(Rarity, COMMON, RARE = 5, EPIC, HIDDEN = 1 << 4);
//
// Inside a class use NESTED_ENUM. A value is a number or a shift of two numbers. {fmt} prints such a value by name.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Name, ...)                                                      \
  enum class Name { __VA_ARGS__ };                                                 \
  [[maybe_unused]] constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define NESTED_ENUM(Name, ...)                                                            \
  enum class Name { __VA_ARGS__ };                                                        \
  [[maybe_unused]] friend constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace zyla {

template <class E>
concept NamedEnum = requires(E aValue) { EnumSource(aValue); };

class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view aSource);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable sTable(EnumSource(E{}));
    return sTable;
  }

  const std::vector<Member>& Members() const { return members; }
  const Member* Find(int aValue) const;
  const Member* Find(std::string_view aName) const;

 private:
  std::vector<Member> members;
};

template <NamedEnum E>
bool IsDefined(E aValue) {
  return EnumTable::Of<E>().Find(static_cast<int>(aValue)) != nullptr;
}

// The member's name, or the number when no member has it.
template <NamedEnum E>
std::string EnumName(E aValue) {
  const auto* lMember = EnumTable::Of<E>().Find(static_cast<int>(aValue));
  return lMember ? std::string(lMember->name) : std::to_string(static_cast<int>(aValue));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view aName) {
  const auto* lMember = EnumTable::Of<E>().Find(aName);
  return lMember ? std::optional(static_cast<E>(lMember->value)) : std::nullopt;
}

// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> lValues;
  for (const auto& lMember : EnumTable::Of<E>().Members()) lValues.push_back(static_cast<E>(lMember.value));
  return lValues;
}

}  // namespace zyla

template <zyla::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  auto format(E aValue, fmt::format_context& aContext) const {
    // Not fmt::format_to: with fmt/core.h alone, clang does not find it in the system's library.
    auto lOut = aContext.out();
    for (const char lCharacter : zyla::EnumName(aValue)) *lOut++ = lCharacter;
    return lOut;
  }
};
