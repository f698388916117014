#include "packer/JsonFiles.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/base/Strings.h"
#include "engine/platform/DateTime.h"

namespace zyla::packer {
namespace {

using nlohmann::json;

nlohmann::json Parse(const Path& aFile, std::string_view aText) {
  try {
    return json::parse(aText);
  } catch (const json::parse_error& lError) {
    // "[json.exception.parse_error.101] parse error at line 3, column 1: syntax error while parsing ...": the
    // position is given as the line, and the rest is the reason.
    std::string_view lReason = lError.what();
    const size_t lAt = lReason.find(": ", lReason.find("column "));
    if (lAt != std::string_view::npos) lReason.remove_prefix(lAt + 2);
    throw ContentError(aFile, LineAt(aText, static_cast<std::ptrdiff_t>(lError.byte) - 1), lReason);
  }
}

// A key as a step of a pointer.
std::string Escaped(std::string aKey) { return ReplaceAll(ReplaceAll(std::move(aKey), "~", "~0"), "/", "~1"); }

// Walks text that is known to be JSON and notes the line of every value by its pointer. The reader keeps no positions.
class Outline {
 public:
  Outline(const Path& aFile, std::string_view aText, std::map<std::string, int>& aLines)
      : file(aFile), text(aText), lines(aLines) {
    Value("");
  }

 private:
  void Skip() {
    while (at < text.size() && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos) ++at;
  }

  int Line() const { return LineAt(text, static_cast<std::ptrdiff_t>(at)); }

  std::string String() {
    const size_t lStart = at++;
    for (; at < text.size() && text[at] != '"'; ++at) {
      if (text[at] == '\\') ++at;
    }
    ++at;
    return json::parse(text.substr(lStart, at - lStart)).get<std::string>();
  }

  void Value(const std::string& aPointer) {
    Skip();
    lines.emplace(aPointer, Line());
    if (text[at] == '{') return Members(aPointer);
    if (text[at] == '[') return Items(aPointer);
    if (text[at] == '"') {
      String();
      return;
    }
    while (at < text.size() && std::string_view(",]} \t\r\n").find(text[at]) == std::string_view::npos) ++at;
  }

  void Members(const std::string& aPointer) {
    std::map<std::string, int> lKeys;
    ++at;
    for (Skip(); text[at] != '}'; Skip()) {
      if (text[at] == ',') ++at, Skip();
      const int lLine = Line();
      const std::string lKey = String();
      if (const auto [lFirst, lNew] = lKeys.try_emplace(lKey, lLine); !lNew) {
        throw ContentError(
            file, lLine,
            fmt::format("the key \"{}\" is given twice in one object, first at line {}", lKey, lFirst->second));
      }
      Skip();
      ++at;  // the colon
      Value(aPointer + "/" + Escaped(lKey));
    }
    ++at;
  }

  void Items(const std::string& aPointer) {
    ++at;
    int lIndex = 0;
    for (Skip(); text[at] != ']'; Skip()) {
      if (text[at] == ',') ++at;
      Value(fmt::format("{}/{}", aPointer, lIndex++));
    }
    ++at;
  }

  const Path& file;
  std::string_view text;
  std::map<std::string, int>& lines;
  size_t at = 0;
};

// A moment as the title data writes it: a date, or "${7+2}", two days into the current 7-day cycle. Two moments can be
// told apart only when both are dates, or both lie in cycles of the same length.
struct Moment {
  static std::optional<Moment> Read(const json& aValue) {
    if (!aValue.is_string()) return std::nullopt;
    const std::string& lText = aValue.get_ref<const std::string&>();
    if (!lText.starts_with("${") || !lText.ends_with('}')) {
      const std::optional<DateTime> lDate = DateTime::Parse(lText);
      return lDate ? std::optional(Moment{0, lDate->ToUnixSeconds() / 86400.0}) : std::nullopt;
    }
    const std::string_view lTerm = std::string_view(lText).substr(2, lText.size() - 3);
    const size_t lMark = lTerm.find_first_of("+-#");
    const std::optional<int> lCycle = ParseInt(lTerm.substr(0, lMark));
    if (!lCycle || (lMark != std::string_view::npos && lTerm[lMark] == '#')) return std::nullopt;
    std::optional<double> lOffset = 0;
    if (lMark != std::string_view::npos) lOffset = ParseReal(lTerm.substr(lTerm[lMark] == '+' ? lMark + 1 : lMark));
    return lOffset ? std::optional(Moment{*lCycle, *lOffset}) : std::nullopt;
  }

  int cycle;  // 0 for a date
  double days;
};

// "startTime" and "endTime", "offerStartDate" and "offerEndDate": the key of the end that goes with a start, if any.
std::optional<std::string> EndKeyOf(const std::string& aKey) {
  for (const auto& [lStart, lEnd] : {std::pair{"start", "end"}, std::pair{"Start", "End"}}) {
    if (const size_t lAt = aKey.find(lStart); lAt != std::string::npos) {
      return std::string(aKey).replace(lAt, std::string_view(lStart).size(), lEnd);
    }
  }
  return std::nullopt;
}

void CheckTitleValue(const JsonSource& aFile, const json& aValue, const std::string& aPointer) {
  if (aValue.is_array()) {
    for (size_t i = 0; i < aValue.size(); ++i) CheckTitleValue(aFile, aValue[i], fmt::format("{}/{}", aPointer, i));
  }
  if (!aValue.is_object()) return;
  for (const auto& [lKey, lMember] : aValue.items()) {
    const std::string lPointer = aPointer + "/" + Escaped(lKey);
    if (lMember.is_number() && lMember.get<double>() < 0) {
      throw aFile.Error(lPointer, fmt::format("{} {} is below zero", lKey, lMember.dump()));
    }
    if (lMember.is_number() && lKey.starts_with("percent") && lMember.get<double>() > 100) {
      throw aFile.Error(lPointer, fmt::format("{} {} is more than 100 percent", lKey, lMember.dump()));
    }
    const std::optional<std::string> lEndKey = EndKeyOf(lKey);
    if (lEndKey && aValue.contains(*lEndKey)) {
      const std::optional<Moment> lStart = Moment::Read(lMember);
      const std::optional<Moment> lEnd = Moment::Read(aValue[*lEndKey]);
      if (lStart && lEnd && lStart->cycle == lEnd->cycle && lEnd->days < lStart->days) {
        throw aFile.Error(aPointer + "/" + Escaped(*lEndKey),
                          fmt::format("{} {} is before {} {}: it would never run", *lEndKey, aValue[*lEndKey].dump(),
                                      lKey, lMember.dump()));
      }
    }
    CheckTitleValue(aFile, lMember, lPointer);
  }
}

// The products of the file, by name, and the product ids that each gives. A name given twice lets one of them silently
// win, and an id that two products give sells one pack under the other's card.
class ProductIds {
 public:
  static void Check(const JsonSource& aFile) { ProductIds(aFile).Look(aFile.Root(), "", ""); }

 private:
  explicit ProductIds(const JsonSource& aFile) : file(aFile) {}

  void Look(const json& aValue, const std::string& aPointer, const std::string& aProduct) {
    if (aValue.is_array()) {
      for (size_t i = 0; i < aValue.size(); ++i) Look(aValue[i], fmt::format("{}/{}", aPointer, i), aProduct);
    }
    if (!aValue.is_object()) return;
    std::string lProduct = aProduct;
    if (const auto lName = aValue.find("productName"); lName != aValue.end() && lName->is_string()) {
      lProduct = lName->get<std::string>();
      if (const auto [lFirst, lNew] = products.try_emplace(lProduct, file.LineOf(aPointer + "/productName")); !lNew) {
        throw file.Error(aPointer + "/productName",
                         fmt::format("the product \"{}\" is given already at line {}", lProduct, lFirst->second));
      }
    }
    for (const auto& [lKey, lMember] : aValue.items()) {
      const std::string lPointer = aPointer + "/" + Escaped(lKey);
      if (lKey == "clientProductId" && lMember.is_string() && !lProduct.empty()) {
        const auto [lFirst, lNew] = sellers.try_emplace(lMember.get<std::string>(), lProduct);
        if (!lNew && lFirst->second != lProduct) {
          throw file.Error(
              lPointer, fmt::format(R"(the product "{}" sells the product id {}, which "{}" sells already)", lProduct,
                                    lMember.dump(), lFirst->second));
        }
      }
      Look(lMember, lPointer, lProduct);
    }
  }

  const JsonSource& file;
  std::map<std::string, int> products;         // the line where each is named
  std::map<std::string, std::string> sellers;  // by product id, the product that sells it
};

// What the game keys a gift by. An inbox message given twice shows once, and once it is claimed the other counts as
// claimed too; the calendar shows the first gift of the day and skips any other on it.
void CheckGiftKeys(const JsonSource& aFile) {
  std::map<std::string, int> lMessages;         // the line of each message id
  std::map<std::pair<int, double>, int> lDays;  // the line of each day's gift, by its cycle and day
  ForEachObject(aFile.Root(), "", [&](const json& aObject, const std::string& aPointer) {
    if (const auto lId = aObject.find("messageId"); lId != aObject.end() && lId->is_string()) {
      const std::string lPointer = aPointer + "/messageId";
      if (const auto [lFirst, lNew] = lMessages.try_emplace(lId->get<std::string>(), aFile.LineOf(lPointer)); !lNew) {
        throw aFile.Error(lPointer, fmt::format("the message {} is given already at line {}: only one of them "
                                                "would reach the player",
                                                lId->dump(), lFirst->second));
      }
    }
    const auto lDate = aObject.find("claimDate");
    const std::optional<Moment> lDay = lDate == aObject.end() ? std::nullopt : Moment::Read(*lDate);
    if (!lDay) return;
    const std::string lPointer = aPointer + "/claimDate";
    const auto [lFirst, lNew] = lDays.try_emplace({lDay->cycle, std::floor(lDay->days)}, aFile.LineOf(lPointer));
    if (!lNew) {
      throw aFile.Error(lPointer, fmt::format("claimDate {} is the day of the gift at line {}: only the first gift of "
                                              "a day shows",
                                              lDate->dump(), lFirst->second));
    }
  });
}

}  // namespace

void ForEachObject(const json& aValue, const std::string& aPointer,
                   const std::function<void(const json& aObject, const std::string& aPointer)>& aStep) {
  if (aValue.is_object()) aStep(aValue, aPointer);
  if (aValue.is_array()) {
    for (size_t i = 0; i < aValue.size(); ++i) ForEachObject(aValue[i], fmt::format("{}/{}", aPointer, i), aStep);
  }
  if (aValue.is_object()) {
    for (const auto& [lKey, lMember] : aValue.items()) ForEachObject(lMember, aPointer + "/" + Escaped(lKey), aStep);
  }
}

JsonSource::JsonSource(Path aFile, std::string_view aText) : file(std::move(aFile)), root(Parse(file, aText)) {
  Outline(file, aText, lines);
}

int JsonSource::LineOf(const std::string& aPointer) const {
  for (std::string lPointer = aPointer;; lPointer.erase(lPointer.rfind('/'))) {
    if (const auto lFound = lines.find(lPointer); lFound != lines.end()) return lFound->second;
    if (lPointer.empty()) return 0;
  }
}

void CheckTitleData(const JsonSource& aFile) {
  CheckTitleValue(aFile, aFile.Root(), "");
  ProductIds::Check(aFile);
  CheckGiftKeys(aFile);
}

}  // namespace zyla::packer
