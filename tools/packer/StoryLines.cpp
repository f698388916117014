/*
 * Writes the speeches of a dialogue as XML lines. WriteLines goes through them in order, reads the
 * directions of each and lets Sides keep track of who stands left and right, so a line's portraits
 * depend on the speeches before it. Variables, length, names and staging are checked on the way,
 * and mistakes are thrown at the line of the speech or staging. The checks for variables and
 * characters and the writing of placements also serve Story.cpp.
 */
#include "packer/StoryLines.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/Strings.h"
#include "story/data/StoryTerms.h"

namespace zyla::packer {
namespace {

using ZylaCharacter::ID;

constexpr std::array kVariables = {"PLAYERNAME",   "P_SUBJECT",         "P_SUBJECT-IS-ARE", "P_OBJECT",
                                   "P_POSSESSIVE", "P_POSSESSIVE_PREP", "P_REFLEXIVE"};

const std::map<std::string, MannequinClearType> kClearModes = {{"all", MannequinClearType::All},
                                                               {"others", MannequinClearType::AllExceptPlayer},
                                                               {"defaults", MannequinClearType::RoomDefaults}};

// The fields of a character as a line shows them; none for an empty side.
using Portrait = std::map<std::string, std::string>;

// What the directions of one speech say. Without a side, Sides chooses one.
struct Directions {
  Portrait portrait;
  std::string topic = "None";
  std::optional<Speaker> side;
  bool alone = false;
};

void CheckVariables(const ScriptLine& aLine) {
  const std::vector<std::string> lPieces = Split(aLine.rest, '[');
  // The first piece is what precedes any '[', so it holds no name. "Hi [PLAYERNAME]!" splits into
  // "Hi " and "PLAYERNAME]!", of which the part before ']' is looked up. An aside such as "[sigh]"
  // is refused.
  for (size_t i = 1; i < lPieces.size(); ++i) {
    const std::string lName = lPieces[i].substr(0, lPieces[i].find(']'));
    if (std::ranges::count(kVariables, lName) == 0) throw aLine.Error("unknown text variable \"" + lName + "\"");
  }
}

// The order of the tests decides what a word means: one that is both an expression and a pose
// counts as the expression, and what nothing else claims must be a topic.
Directions ReadDirections(const Speech& aSpeech) {
  Directions lRead{.portrait = {{"id", aSpeech.line.word}}};
  for (const std::string& lWord : aSpeech.directions) {
    if (lWord == "left" || lWord == "right") {
      lRead.side = lWord == "left" ? Speaker::Left : Speaker::Right;
    } else if (lWord == "alone") {
      lRead.alone = true;
    } else if (lWord.starts_with("face=") || lWord.starts_with("pose=")) {
      // "face=wink" stores "wink" as the expressionOverride. The value isn't checked against the
      // enums, unlike a plain expression or pose.
      lRead.portrait[lWord[0] == 'f' ? "expressionOverride" : "poseOverride"] = lWord.substr(lWord.find('=') + 1);
    } else if (ParseEnum<ZylaCharacter::Expression>(lWord)) {
      lRead.portrait["expression"] = lWord;
    } else if (ParseEnum<ZylaCharacter::Pose>(lWord)) {
      lRead.portrait["pose"] = lWord;
    } else {
      lRead.topic = EnumName(aSpeech.line.Member<StoryItem::ID>(lWord, "expression, pose or topic"));
    }
  }
  return lRead;
}

// The two portraits, as they change from speech to speech.
class Sides {
 public:
  // Answers the speaker's side.
  Speaker Show(ID aSpeaker, const Directions& aDirections) {
    // The narrator clears both sides on entering, and whoever speaks after a narrator on the left
    // starts with both sides empty.
    if (aSpeaker == ID::Narrator || Holds(Speaker::Left, ID::Narrator)) portraits = {};
    const Speaker lSide = aDirections.side.value_or(UsualSide(aSpeaker));
    const Speaker lOther = lSide == Speaker::Left ? Speaker::Right : Speaker::Left;
    // Also empties the side the speaker is leaving, so nobody is shown twice. If Player is left
    // and Corin right, a speech by Corin with "left" empties the right and replaces Player.
    if (aDirections.alone || Holds(lOther, aSpeaker)) On(lOther).clear();
    // Replaces the whole portrait, so an expression or pose from an earlier speech doesn't carry
    // over.
    On(lSide) = aDirections.portrait;
    return lSide;
  }

  void Write(pugi::xml_node aNode, Speaker aSide) {
    for (const auto& [lField, lValue] : On(aSide)) Set(aNode, lField.c_str(), lValue);
  }

 private:
  // Uses the enum's value as an index, so Left and Right must be 0 and 1; at() throws for anything
  // else.
  Portrait& On(Speaker aSide) { return portraits.at(static_cast<size_t>(aSide)); }
  // The test for an empty side comes first, because at("id") would throw there. Filled portraits
  // have an id from ReadDirections.
  bool Holds(Speaker aSide, ID aWho) { return !On(aSide).empty() && On(aSide).at("id") == EnumName(aWho); }

  // Whoever is already shown stays put, even on a side that an earlier direction chose. Of the
  // newcomers, Player and Narrator go left and the others right.
  Speaker UsualSide(ID aWho) {
    if (Holds(Speaker::Right, aWho)) return Speaker::Right;
    return Holds(Speaker::Left, aWho) || aWho == ID::Player || aWho == ID::Narrator ? Speaker::Left : Speaker::Right;
  }

  std::array<Portrait, 2> portraits;
};

void WriteStaging(pugi::xml_node aNode, const std::vector<ScriptLine>& aStaging) {
  std::vector<std::string> lLeaving;
  for (const ScriptLine& lLine : aStaging) {
    if (lLine.word == "clear") {
      if (!kClearModes.contains(lLine.rest)) throw lLine.Error("clear takes all, others or defaults");
      Set(aNode, "mannequinClearMode", EnumName(kClearModes.at(lLine.rest)));
    } else if (lLine.word == "exit") {
      // Names are gathered over all exit lines, because the field is set once, after the loop.
      for (const std::string& lWho : lLine.Words()) lLeaving.push_back(EnumName(lLine.Member<ID>(lWho, "character")));
    } else {
      // Here the line's first word is itself a placement, so it is joined to the rest again before
      // the split.
      WritePlacements(aNode, lLine, SplitTrimmed(lLine.word + " " + lLine.rest, ' '));
    }
  }
  if (!lLeaving.empty()) Set(aNode, "hiddenCharacters", Join(lLeaving, "|"));
}

}  // namespace

// Finds just the known names in brackets, so "[sigh]" doesn't count here, though CheckVariables
// refuses it in a speech.
bool HasTextVariable(std::string_view aText) {
  return std::ranges::any_of(kVariables,
                             [&](std::string_view aName) { return Contains(aText, fmt::format("[{}]", aName)); });
}

ID OneCharacter(const ScriptLine& aLine, const std::string& aName, std::string_view aKind) {
  const auto lBits = static_cast<int>(aLine.Member<ID>(aName, aKind));
  // A character is one bit. 8 & 7 is 0 and passes; 6 & 5 is 4, so a group is refused. Zero would
  // slip through the bit test and is tested apart.
  if (lBits == 0 || (lBits & (lBits - 1)) != 0) throw aLine.Error("\"" + aName + "\" is not one character");
  return static_cast<ID>(lBits);
}

void WritePlacements(pugi::xml_node aNode, const ScriptLine& aLine, const std::vector<std::string>& aWords) {
  // The list is created once and then reused, so several staging lines for one speech add to the
  // same list.
  if (!aNode.child("mannequinTargets")) aNode.append_child("mannequinTargets");
  for (const std::string& lWord : aWords) {
    const std::vector<std::string> lHalves = SplitTrimmed(lWord, '@');
    if (lHalves.size() != 2) throw aLine.Error("\"" + lWord + "\" should be Who@spot");
    const pugi::xml_node lItem = aNode.child("mannequinTargets").append_child("item");
    Set(lItem, "characterId", EnumName(OneCharacter(aLine, lHalves[0], "character")));
    Set(lItem, "targetId", lHalves[1]);
  }
}

// As the story guide has it, so that a line fits its box.
void CheckLength(const ScriptLine& aLine) {
  constexpr int kLongestLine = 140;
  // Skips the continuation bytes of UTF-8, so a letter of two bytes counts once. A variable counts
  // as written: "[PLAYERNAME]" is 12 characters.
  const auto lCharacters = std::ranges::count_if(aLine.rest, [](char a) { return (a & 0xC0) != 0x80; });
  if (lCharacters > kLongestLine) {
    throw aLine.Error(fmt::format("the line has {} characters, more than {}", lCharacters, kLongestLine));
  }
}

void WriteLines(pugi::xml_node aDialogue, const std::vector<Speech>& aSpeeches) {
  pugi::xml_node lLines = aDialogue.append_child("lines");
  // Starts empty for each dialogue, so no portrait is carried over from the one before.
  Sides lSides;
  for (const Speech& lSpeech : aSpeeches) {
    const ID lSpeaker = OneCharacter(lSpeech.line, lSpeech.line.word, "speaker");
    const Directions lDirections = ReadDirections(lSpeech);
    CheckVariables(lSpeech.line);
    CheckLength(lSpeech.line);
    pugi::xml_node lItem = lLines.append_child("item");
    // Show changes the portraits and has to run before the two calls of Write below.
    Set(lItem, "speaker", EnumName(lSides.Show(lSpeaker, lDirections)));
    Set(lItem, "topicItemId", lDirections.topic);
    Set(lItem, "text", lSpeech.line.rest);
    // Both sides are written in full for every line, so a line can be shown without looking back.
    // An empty side gives an element without fields.
    lSides.Write(lItem.append_child("characterLeft"), Speaker::Left);
    lSides.Write(lItem.append_child("characterRight"), Speaker::Right);
    WriteStaging(lItem, lSpeech.staging);
  }
}

}  // namespace zyla::packer
