// Json to text and back.

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/platform/Json.h"

namespace zyla {
namespace {

using Document = nlohmann::ordered_json;

// Copies the tree recursively, one call for each nested value. The return after the switch is
// reached only by a kind outside the enumerators.
Document ToDocument(const Json& aValue) {
  switch (aValue.GetKind()) {
    case Json::Kind::Null:
      return nullptr;
    case Json::Kind::Bool:
      return aValue.AsBool();
    case Json::Kind::Integer:
      return aValue.AsInt64();
    case Json::Kind::Real:
      return aValue.AsReal();
    case Json::Kind::String:
      return aValue.AsString();
    case Json::Kind::Array: {
      Document::array_t lItems;
      for (const Json& lItem : aValue.Items()) lItems.push_back(ToDocument(lItem));
      return lItems;
    }
    case Json::Kind::Object: {
      Document::object_t lMembers;
      lMembers.reserve(aValue.Members().size());
      // emplace_back appends without looking for the key, so members keep their order and their
      // keys must already be unique, as Builder makes them.
      for (const auto& [lKey, lMember] : aValue.Members()) lMembers.emplace_back(lKey, ToDocument(lMember));
      return lMembers;
    }
  }
  return nullptr;
}

}  // namespace

// Builds the value as the parser meets its parts.
class Json::Builder final : public nlohmann::json_sax<Document> {
 public:
  bool null() override { return Put({}); }
  bool boolean(bool aValue) override { return Put(aValue); }
  bool number_integer(int64_t aValue) override { return Put(aValue); }
  bool number_unsigned(uint64_t aValue) override {
    // The parser sends non-negative whole numbers here. Those up to 9223372036854775807 stay
    // integers; 9223372036854775808 becomes a double, and larger ones may be rounded.
    return std::in_range<int64_t>(aValue) ? Put(static_cast<int64_t>(aValue)) : Put(static_cast<double>(aValue));
  }
  bool number_float(double aValue, const std::string& /*aText*/) override { return Put(aValue); }
  bool string(std::string& aValue) override { return Put(std::move(aValue)); }
  bool binary(Document::binary_t& /*aValue*/) override { return false; }
  bool start_array(size_t /*aCount*/) override { return Open(Array()); }
  bool start_object(size_t /*aCount*/) override { return Open(Object()); }
  bool end_array() override { return Close(); }
  bool end_object() override { return Close(); }

  // A repeated key keeps its first place and its last value.
  bool key(std::string& aKey) override {
    Level& lLevel = levels.back();
    // try_emplace copies the key, so it can still be moved into members afterwards. In
    // {"a":1,"b":2,"a":3} the second a finds place 0, and the next Put writes 3 there.
    const auto [lPlace, lIsNew] = lLevel.places.try_emplace(aKey, lLevel.value.members.size());
    if (lIsNew) lLevel.value.members.emplace_back(std::move(aKey), Json());
    lLevel.place = lPlace->second;
    return true;
  }

  bool parse_error(size_t /*aOffset*/, const std::string& /*aToken*/, const Document::exception& aError) override {
    const std::string_view lMessage = aError.what();
    // Cuts the library's bracketed exception id off the front of the message.
    error = lMessage.substr(lMessage.find("] ") + 2);
    return false;
  }

  Json result;
  std::string error;

 private:
  static constexpr size_t kDeepest = 128;

  struct Level {
    Json value;
    std::unordered_map<std::string, size_t> places;
    size_t place = 0;
  };

  bool Put(Json aValue) {
    if (levels.empty()) {
      result = std::move(aValue);
    } else if (Level& lLevel = levels.back(); lLevel.value.IsArray()) {
      lLevel.value.Append(std::move(aValue));
    } else {
      lLevel.value.members[lLevel.place].second = std::move(aValue);
    }
    return true;
  }

  bool Open(Json aContainer) {
    levels.push_back({std::move(aContainer)});
    if (levels.size() > kDeepest) error = "nested too deeply";
    return error.empty();
  }

  bool Close() {
    // The value leaves its level before the pop destroys it, and the pop comes before Put so that
    // Put sees the parent level, whose place still names the waiting key.
    Json lValue = std::move(levels.back().value);
    levels.pop_back();
    return Put(std::move(lValue));
  }

  std::vector<Level> levels;
};

std::optional<Json> Json::Parse(std::string_view aText, std::string* aError) {
  Builder lBuilder;
  if (Document::sax_parse(aText, &lBuilder)) return std::move(lBuilder.result);
  if (aError) *aError = lBuilder.error;
  return std::nullopt;
}

std::string Json::Dump(bool aPretty) const {
  // Indents by four spaces or writes one line. Invalid UTF-8 becomes U+FFFD instead of throwing,
  // and a NaN or infinite real is written as null.
  return ToDocument(*this).dump(aPretty ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace zyla
