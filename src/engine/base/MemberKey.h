// A pointer to a field or a method with its type forgotten, so that it can be stored and compared.
#pragma once

#include <cstring>

namespace zyla {

class MemberKey {
 public:
  MemberKey() = default;

  template <class Member>
  explicit MemberKey(Member aMember) {
    static_assert(sizeof(Member) <= sizeof(bytes));
    std::memcpy(bytes, &aMember, sizeof(Member));
  }

  template <class Member>
  Member As() const {
    Member lMember;
    std::memcpy(&lMember, bytes, sizeof(Member));
    return lMember;
  }

  bool operator==(const MemberKey&) const = default;

 private:
  unsigned char bytes[2 * sizeof(void*)] = {};
};

}  // namespace zyla
