// A JSON value. Objects keep their keys in the order set and integers keep all 64 bits. Reading is forgiving: a missing
// key, or a value of another kind, answers null or the fallback. Records are read and written by
// engine/data/JsonFields.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zyla {

class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json();
  Json(bool aValue);
  Json(int aValue);
  Json(int64_t aValue);
  Json(double aValue);
  Json(std::string aValue);
  Json(const char* aValue);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> aItems = {});
  static Json Object(std::initializer_list<Member> aMembers = {});

  // Nothing for malformed or absurdly nested text. A byte-order mark is skipped.
  static std::optional<Json> Parse(std::string_view aText, std::string* aError = nullptr);
  std::string Dump(bool aPretty = false) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  bool AsBool(bool aFallback = false) const;
  int AsInt(int aFallback = 0) const;
  int64_t AsInt64(int64_t aFallback = 0) const;
  double AsReal(double aFallback = 0) const;
  const std::string& AsString() const { return text; }

  const std::vector<Json>& Items() const { return items; }
  void Append(Json aItem);

  const std::vector<Member>& Members() const { return members; }
  bool Has(std::string_view aKey) const;
  const Json& operator[](std::string_view aKey) const;
  void Set(std::string aKey, Json aValue);
  void Remove(std::string_view aKey);

  bool operator==(const Json& aOther) const;

 private:
  class Builder;

  Kind kind = Kind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

}  // namespace zyla
