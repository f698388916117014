/*
 * Reads a screenplay line by line into a list of headings with their properties, events and
 * speeches. The start of a line decides what it is: "#" a comment, ">" staging, a word in capitals
 * a heading or event, a small letter a property, and anything else a speech. Lines have no
 * explicit nesting, so each belongs to the latest heading or to an event in it, and their order
 * matters. Staging is held back until the next speech takes it.
 */
#include "packer/Screenplay.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "engine/base/Strings.h"

namespace zyla::packer {
namespace {

struct Keyword {
  bool isEvent;
  std::vector<std::string_view> properties;
};

// "TALK" is left out on purpose of lookup: Dialogue makes those events itself, and a line that
// starts with the word is refused as unknown.
const std::map<std::string, Keyword> kKeywords = {
    {"CHAPTER", {false, {"id", "about", "picture", "visible"}}},
    {"ROOM", {false, {"picture", "stage"}}},
    {"CUTSCENE", {false, {"id", "scene", "fade"}}},
    {"BATCH", {false, {"id"}}},
    {"GOAL", {false, {"id", "room", "cost", "optional", "reward"}}},
    {"CHATTERBOX", {false, {"id", "scene", "about", "picture", "followers", "after", "reward"}}},
    {"STREET", {false, {"id", "kind", "rank", "backdrop", "prop", "picture", "header", "caption", "reward"}}},
    {"CLEAN", {true, {"id"}}},
    {"DECORATE", {true, {"id"}}},
    {"DRESS", {true, {"id"}}},
    {"PHOTO", {true, {"id", "header", "caption"}}},
};

class Reader {
 public:
  explicit Reader(Path aFile) : file(std::move(aFile)) {}

  std::vector<Block> Read() {
    for (const std::string& lText : Split(ReadFile(file), '\n')) {
      ++number;
      ReadLine(Trim(lText));
    }
    RequireNoStaging();
    // Moves the result out, so a Reader serves for one call.
    return std::move(headings);
  }

 private:
  ScriptLine Cut(std::string_view aText) const {
    // Without a space, find gives npos and min turns it into the length: the whole text is the
    // word and the rest is empty.
    const size_t lEnd = std::min(aText.find(' '), aText.size());
    return {file, number, std::string(aText.substr(0, lEnd)), std::string(Trim(aText.substr(lEnd)))};
  }

  void ReadLine(std::string_view aText) {
    if (aText.empty() || aText.starts_with('#')) return;
    if (aText.starts_with('>')) return staging.push_back(Cut(Trim(aText.substr(1))));
    const ScriptLine lLine = Cut(aText);
    // The first word of a speech thus needs a small letter: "ANNA: Hi" would be taken for a
    // heading called "ANNA:".
    if (lLine.word == ToUpper(lLine.word)) return AddBlock(lLine);
    if (headings.empty()) throw lLine.Error("a screenplay starts with a heading");
    std::islower(static_cast<unsigned char>(aText[0])) ? AddProperty(lLine) : AddSpeech(aText);
  }

  void AddBlock(const ScriptLine& aLine) {
    const auto lKeyword = kKeywords.find(aLine.word);
    if (lKeyword == kKeywords.end()) throw aLine.Error("unknown heading or event \"" + aLine.word + "\"");
    RequireNoStaging();
    if (!lKeyword->second.isEvent) return headings.push_back({aLine});
    if (headings.empty() || headings.back().word != "GOAL") throw aLine.Error("only a goal has events");
    headings.back().events.push_back({aLine});
  }

  void AddProperty(const ScriptLine& aLine) {
    Block* lOwner = &headings.back();
    for (Block& lEvent : headings.back().events) {
      // A property goes to the latest event that is not talk, or else to the heading. A goal's own
      // properties must therefore come before its first such event: "cost" after CLEAN is refused.
      if (lEvent.word != "TALK") lOwner = &lEvent;
    }
    if (std::ranges::count(kKeywords.at(lOwner->word).properties, aLine.word) == 0) {
      throw aLine.Error(fmt::format("{} has no property \"{}\"", lOwner->word, aLine.word));
    }
    lOwner->properties.push_back(aLine);
  }

  void AddSpeech(std::string_view aText) {
    const size_t lColon = aText.find(':');
    if (lColon == std::string_view::npos) throw ContentError(file, number, "a speech needs a colon after its speaker");
    // "Anna (happy, left): Hi" has the head "Anna (happy, left)", which splits into the speaker
    // "Anna" and the directions "happy, left". Only the first colon divides, so the speech may
    // contain more.
    const std::vector<std::string> lHead = Split(ReplaceAll(std::string(aText.substr(0, lColon)), ")", ""), '(');
    const ScriptLine lLine{file, number, std::string(Trim(lHead.front())), std::string(Trim(aText.substr(lColon + 1)))};
    const std::string lDirections = lHead.size() > 1 ? lHead[1] : "";
    // The exchange empties the staging, so the next speech does not get it again.
    Dialogue(lLine).speeches.push_back({lLine, SplitTrimmed(lDirections, ','), std::exchange(staging, {})});
  }

  Block& Dialogue(const ScriptLine& aSpeech) {
    Block& lHeading = headings.back();
    if (lHeading.word == "CUTSCENE" || lHeading.word == "CHATTERBOX") return lHeading;
    if (lHeading.word != "GOAL") throw aSpeech.Error("nobody speaks in a " + lHeading.word);
    // Speeches in a row share one TALK; another event between them starts a new one.
    if (lHeading.events.empty() || lHeading.events.back().word != "TALK") {
      lHeading.events.push_back({{file, number, "TALK", ""}});
    }
    return lHeading.events.back();
  }

  void RequireNoStaging() const {
    if (!staging.empty()) throw staging.front().Error("staging must be followed by a speech");
  }

  Path file;
  int number = 0;
  std::vector<Block> headings;
  std::vector<ScriptLine> staging;
};

}  // namespace

std::vector<std::string> ScriptLine::Words() const { return SplitTrimmed(rest, ' '); }

const ScriptLine* Block::Find(std::string_view aProperty) const {
  // If a property is repeated, the first one counts. The pointer leads into this block's list and
  // is valid only while that stays unchanged.
  const auto lFound = std::ranges::find(properties, aProperty, &ScriptLine::word);
  return lFound == properties.end() ? nullptr : &*lFound;
}

std::string Block::Get(std::string_view aProperty, std::string aDefault) const {
  const ScriptLine* lProperty = Find(aProperty);
  // A property without a text gives an empty string, not the default.
  return lProperty ? lProperty->rest : aDefault;
}

std::vector<Block> ReadScreenplay(const Path& aFile) { return Reader(aFile).Read(); }

}  // namespace zyla::packer
