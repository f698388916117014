/*
 * Builds the story's data and its English texts, as two XML documents, from the screenplays and
 * the loose texts. One StoryWriter takes all the files in turn: AddHeading sends each heading to a
 * method that appends a module to the story and its texts to the table, while the open chapter and
 * batch decide where rooms, cutscenes and goals go. Ids, task numbers, rooms and scenes are
 * remembered across files, so that clashes are noticed and references can be checked once
 * everything is read. Mistakes are thrown as ContentError at the line of the screenplay that
 * caused them. The documents reach the base pack last, after the references have been checked.
 */
#include "packer/Story.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/platform/Xml.h"
#include "packer/Catalogue.h"
#include "packer/StoryLines.h"
#include "state/currency/Currencies.h"
#include "state/currency/Followers.h"
#include "story/data/StoryTerms.h"

namespace zyla::packer {
namespace {

using pugi::xml_node;
using ZylaCharacter::ID;

// The characters that DRESS accepts with "quick"; the next set holds those for "closet". Both are
// sets of flags, which WriteDressing tests with Includes.
constexpr ID kDressedOnTheSpot = ID::Corin | ID::Fenwick | ID::Wendel;
constexpr ID kDressedInTheCloset = ID::Player | ID::Quenna | ID::Isolde | ID::Wynne | ID::Tamsin | ID::Aurette |
                                   ID::Helka | ID::MallMannequinA | ID::MallMannequinB | ID::MallMannequinC;

// Texts that the game looks up by keys of its own. They are written in this file as "key: text".
constexpr const char* kLooseTextsFile = "texts.txt";

// "Wendel's Big-Day" becomes "wendels-big-day": apostrophes vanish, while other signs separate
// words. An underscore is such a sign too, so a slug never brings in the '_' that AddModule
// refuses.
std::string Slug(const std::string& aTitle) {
  std::string lSlug = ToLower(ReplaceAll(aTitle, "'", ""));
  // The unsigned char matters: isalnum is undefined for the negative values that a plain char may
  // have for bytes above 127.
  std::ranges::replace_if(lSlug, [](unsigned char c) { return std::isalnum(c) == 0; }, ' ');
  return Join(SplitTrimmed(lSlug, ' '), "-");
}

// The text may be one word of the line; the line is passed so that the error can point to it.
int NumberIn(const ScriptLine& aLine, const std::string& aText) {
  if (const std::optional<int> lNumber = ParseInt(aText)) return *lNumber;
  throw aLine.Error("\"" + aText + "\" is not a number");
}

// Creates the list on first use, so chapters from several files share one list, and a list that
// nothing needs doesn't appear.
xml_node ListIn(xml_node aNode, const char* aName) {
  return aNode.child(aName) ? aNode.child(aName) : aNode.append_child(aName);
}

// Copies a property to a field, when the block has it.
void Copy(const Block& aBlock, const char* aProperty, xml_node aNode, const char* aField) {
  // A property that is absent leaves the field out, so whoever reads the data sees no value rather
  // than an empty one.
  if (const ScriptLine* lProperty = aBlock.Find(aProperty)) Set(aNode, aField, lProperty->rest);
}

std::string ToText(const pugi::xml_document& aDocument) {
  std::ostringstream lText;
  aDocument.save(lText, "  ");
  return lText.str();
}

// Used in a fixed order: the screenplays and loose texts first, then CheckReferences, then AddTo.
// One object serves all files, because ids and task numbers must be unique across them.
class StoryWriter {
 public:
  explicit StoryWriter(Build& aBuild) : build(aBuild) {}

  void AddScreenplay(const Path& aFile) {
    fileName = aFile.stem().string();
    // Without this, headings of a file that has no chapter would land in the chapter of the file
    // before.
    chapter = batch = {};
    const std::vector<Block> lHeadings = ReadScreenplay(aFile);
    for (const Block& lHeading : lHeadings) AddHeading(lHeading);
    // A batch is otherwise closed by the heading after it, and the last one has none.
    FinishBatch();
    // Goals that name no room take place in A. A file without a chapter, with just chatterboxes or
    // street goals, needs no rooms.
    if (chapter && !HasRoom("A")) throw lHeadings.front().Error("a chapter needs a room A");
  }

  void AddLooseTexts(const Path& aFile) {
    for (const std::string& lLine : SplitTrimmed(ReadFile(aFile), '\n')) {
      // The first colon ends the key, so a text may hold more of them: "hint: Note: knock first"
      // has the key "hint" and the text "Note: knock first".
      const size_t lColon = lLine.find(':');
      if (lLine.starts_with('#') || lColon == std::string::npos) continue;
      AddText(lLine.substr(0, lColon), std::string(Trim(lLine.substr(lColon + 1))));
    }
  }

  // What can be checked only when every screenplay has been read.
  void CheckReferences() const {
    // A chatterbox may wait for something in a file that is read later, so the ids are complete
    // only now.
    for (const ScriptLine& lAfter : dependencies) {
      if (!ids.contains(lAfter.rest)) throw lAfter.Error("nothing has the id \"" + lAfter.rest + "\"");
    }
    for (const auto& [lScene, lFile] : scenesUsed) {
      const auto lRoom = fileOfRoom.find(lScene.rest);
      // A scene that is no chapter's room is free for all, and a cutscene may use the rooms of its
      // own file. A chatterbox belongs to no chapter, so for it a room is always refused.
      if (lRoom == fileOfRoom.end() || lRoom->second == lFile) continue;
      throw lScene.Error(lFile.empty() ? "a chatterbox can't be set in a room"
                                       : "a cutscene can't be set in another chapter's room");
    }
  }

  void AddTo(Pack& aPack, const Path& aSource) const {
    aPack.Add("data/story/Story.xml", ToText(story), aSource);
    aPack.Add("files/Localization/Text/StoryLocalizationData.xml", ToText(texts), aSource);
  }

 private:
  // Only a speech has its variables filled in; anywhere else the player would read them as written.
  static void RequireNoTextVariables(const Block& aBlock) {
    // Covers the block's own line and its properties, not its events; AddEvent calls this again
    // for those.
    if (HasTextVariable(aBlock.rest)) throw aBlock.Error("text variables are filled in only in speeches");
    for (const ScriptLine& lProperty : aBlock.properties) {
      if (HasTextVariable(lProperty.rest)) throw lProperty.Error("text variables are filled in only in speeches");
    }
  }

  // The order of the tests carries rules. A heading other than GOAL closes the open batch, so a
  // goal that follows a ROOM or CUTSCENE has no batch and is refused. CHATTERBOX and STREET come
  // before the test for a chapter because they stand on their own.
  void AddHeading(const Block& aBlock) {
    RequireNoTextVariables(aBlock);
    if (aBlock.word == "CHAPTER") return AddChapter(aBlock);
    if (aBlock.word != "GOAL") FinishBatch();
    if (aBlock.word == "CHATTERBOX") return AddChatterbox(aBlock);
    if (aBlock.word == "STREET") return AddStreetGoal(aBlock);
    if (!chapter) throw aBlock.Error("a " + aBlock.word + " belongs to a chapter");
    if (aBlock.word == "ROOM") return AddRoom(aBlock);
    if (aBlock.word == "CUTSCENE") return AddCutscene(aBlock);
    aBlock.word == "BATCH" ? AddBatch(aBlock) : AddGoal(aBlock);
  }

  // Makes the element for every kind of module and fills in what they share. The caller adds the
  // remaining fields through the node it gets back.
  xml_node AddModule(xml_node aList, const char* aClass, const ScriptLine& aLine, const std::string& aId,
                     const std::string& aTitle) {
    // Chapters, goals, events and dialogues share this one set, so an event can't have the id of a
    // goal either.
    if (!ids.insert(aId).second) throw aLine.Error("the id \"" + aId + "\" is used twice");
    // A module's name is its title, '_' and its id, which the game reads apart again.
    if (Contains(aId, "_")) throw aLine.Error("the id \"" + aId + "\" holds a '_'");
    const xml_node lModule = aList.append_child(aClass);
    // A mistake that the content check finds in the module is then reported at this line of the screenplay.
    const Path lFile = aLine.file.lexically_relative(build.Content().parent_path());
    // For example "content/story/intro.story:12". generic_string writes forward slashes on all
    // platforms.
    Set(lModule, XmlElement::kAuthoredAt, fmt::format("{}:{}", lFile.generic_string(), aLine.number));
    Set(lModule, "id", aId);
    Set(lModule, "displayName", aTitle);
    return lModule;
  }

  void AddText(const std::string& aKey, const std::string& aText) {
    xml_node lEntry = textList.append_child("string");
    lEntry.append_child("Id").text().set(aKey.c_str());
    lEntry.append_child("en").text().set(aText.c_str());
  }

  // The key is the id, the element's name and the suffix: "intro.first-day", a GoalDataSO and
  // "name" give "intro.first-day_GoalDataSO_name". The suffixes in use have '-' rather than '_',
  // so the key has exactly two underscores.
  void AddText(xml_node aModule, const std::string& aSuffix, const std::string& aText) {
    AddText(fmt::format("{}_{}_{}", aModule.attribute("id").value(), aModule.name(), aSuffix), aText);
  }

  // One pack that has the entry is enough, whichever it is. The entries must have been added
  // before the story is converted, or correct names would be refused.
  void RequirePacked(const ScriptLine& aLine, const std::string& aEntry, const std::string& aWhat) const {
    const auto lHasIt = [&](const Pack* aPack) { return aPack->Entries().contains(aEntry); };
    if (std::ranges::none_of(build.Packs(), lHasIt)) throw aLine.Error("there is no " + aWhat);
  }

  // A picture is checked here, at its line, rather than where the story's data names it.
  void CopyPicture(const Block& aBlock, xml_node aNode) const {
    const ScriptLine* lPicture = aBlock.Find("picture");
    if (!lPicture) return;
    RequirePacked(*lPicture, "art/" + lPicture->rest + ".png", "picture \"" + lPicture->rest + "\" under art/");
    Set(aNode, "sprite", lPicture->rest);
  }

  // Takes the name apart from the line, since in a ROOM line the scene is just the second word.
  void RequireScene(const ScriptLine& aLine, const std::string& aScene) const {
    RequirePacked(aLine, "scenes/" + aScene + ".xml", "scene \"" + aScene + "\"");
  }

  // Looks at the rooms added so far, so a ROOM has to stand above the goals that use it. Without a
  // chapter the lookups give empty nodes and the answer is false.
  bool HasRoom(const std::string& aRoom) const {
    return !chapter.child("rooms").find_child_by_attribute("roomID", aRoom.c_str()).empty();
  }

  void AddChapter(const Block& aBlock) {
    if (chapter) throw aBlock.Error("a file holds one chapter");
    // Unless the heading has an id property, the file's name without its extension is the
    // chapter's id.
    chapter = AddModule(ListIn(root, "chapters"), "ChapterDataSO", aBlock, aBlock.Get("id", fileName), aBlock.rest);
    Copy(aBlock, "about", chapter, "description");
    CopyPicture(aBlock, chapter);
    if (const ScriptLine* lVisible = aBlock.Find("visible")) {
      // The number is parsed here just for the check; the field gets the text as written.
      if (NumberIn(*lVisible, lVisible->rest) < 1) throw lVisible->Error("a chapter shows at least 1 goal");
      Set(chapter, "maxVisibleGoals", lVisible->rest);
    }
    AddText(chapter, "name", aBlock.rest);
    // Written even without an "about", so the key is in the table with an empty text.
    AddText(chapter, "description", aBlock.Get("about"));
  }

  void AddRoom(const Block& aBlock) {
    const std::vector<std::string> lWords = aBlock.Words();
    // The length is tested because Contains alone would also accept "AB", a part of "ABC". HasRoom
    // refuses a second room with the same letter.
    if (lWords.size() != 2 || lWords[0].size() != 1 || !Contains("ABC", lWords[0]) || HasRoom(lWords[0])) {
      throw aBlock.Error("a room is A, B or C, each at most once, and then its scene");
    }
    RequireScene(aBlock, lWords[1]);
    // CheckReferences compares this file with that of each cutscene set in the scene.
    fileOfRoom[lWords[1]] = fileName;
    const xml_node lRoom = ListIn(chapter, "rooms").append_child("item");
    Set(lRoom, "roomID", lWords[0]);
    Set(lRoom, "sceneName", lWords[1]);
    CopyPicture(aBlock, lRoom);
    if (const ScriptLine* lStage = aBlock.Find("stage")) WritePlacements(lRoom, *lStage, lStage->Words());
  }

  void AddDialogue(xml_node aList, const Block& aBlock, const std::string& aId) {
    if (aBlock.speeches.empty()) throw aBlock.Error("the dialogue is empty");
    // A dialogue has no title of its own, so its id serves as its name too.
    const xml_node lDialogue = AddModule(aList, "DialogueSequenceEventDataSO", aBlock, aId, aId);
    WriteLines(lDialogue, aBlock.speeches);
    for (size_t i = 0; i < aBlock.speeches.size(); ++i) {
      // Texts are numbered from 0 in the order in which WriteLines adds its lines: the third
      // speech has the suffix "text-2".
      AddText(lDialogue, fmt::format("text-{}", i), aBlock.speeches[i].line.rest);
    }
  }

  // aChapterFile is that of the chapter whose rooms it may use.
  void SetScene(xml_node aModule, const Block& aBlock, const std::string& aChapterFile) {
    const ScriptLine* lScene = aBlock.Find("scene");
    if (!lScene) return;
    RequireScene(*lScene, lScene->rest);
    // Whether the scene is another chapter's room can't be known yet, as that chapter may be read
    // later. The line is copied, because the blocks are gone once AddScreenplay returns.
    scenesUsed.emplace_back(*lScene, aChapterFile);
    Set(aModule, "sceneName", lScene->rest);
  }

  void AddCutscene(const Block& aBlock) {
    const std::string lId = fileName + "." + Slug(aBlock.rest);
    xml_node lCutscene =
        AddModule(ListIn(chapter, "submodules"), "CutsceneDataSO", aBlock, aBlock.Get("id", lId), aBlock.rest);
    SetScene(lCutscene, aBlock, fileName);
    // The property may hold both words: "in out" fades at both ends.
    if (Contains(aBlock.Get("fade"), "in")) Set(lCutscene, "transitionIn", "Fade");
    if (Contains(aBlock.Get("fade"), "out")) Set(lCutscene, "transitionOut", "Fade");
    AddDialogue(lCutscene.append_child("dialogueSequence"), aBlock, lId + ".talk1");
  }

  void AddBatch(const Block& aBlock) {
    const std::string lId = aBlock.Get("id", fileName + "." + Slug(aBlock.rest));
    batch = AddModule(ListIn(chapter, "submodules"), "GoalBatchDataSO", aBlock, lId, aBlock.rest);
    // Keeps just the ScriptLine part of the block, which is enough for FinishBatch to report the
    // heading after others have been read.
    batchHeading = aBlock;
  }

  void FinishBatch() {
    // Clears the batch before the check, so calling this again does nothing and a later goal can't
    // join a closed batch.
    const xml_node lBatch = std::exchange(batch, {});
    // A batch without any goals fails here as well, since searching a missing list finds nothing.
    if (lBatch && !lBatch.child("goals").find_child_by_attribute("isRequired", "true")) {
      throw batchHeading.Error("a batch needs a required goal");
    }
  }

  // The heading's text is the task number and then the title: "12 Sweep the porch" gives "12" and
  // "Sweep the porch". In intro.story the id is then "intro.sweep-the-porch", unless a property
  // sets another.
  void AddGoal(const Block& aBlock) {
    if (!batch) throw aBlock.Error("a goal belongs to a batch");
    if (aBlock.Words().size() < 2) throw aBlock.Error("a goal has a task number and a title");
    if (aBlock.events.empty()) throw aBlock.Error("the goal is empty");
    const std::string lTask = aBlock.Words().front();
    const std::string lTitle(Trim(aBlock.rest.substr(lTask.size())));
    // Compared as text and across all files, so "7" and "07" count as different numbers.
    if (!taskNumbers.insert(lTask).second) throw aBlock.Error("the task number " + lTask + " is used twice");

    const std::string lId = fileName + "." + Slug(lTitle);
    xml_node lGoal = AddModule(ListIn(batch, "goals"), "GoalDataSO", aBlock, aBlock.Get("id", lId), lTitle);
    Set(lGoal, "taskNumber", lTask);
    SetGoalTerms(lGoal, aBlock);
    AddText(lGoal, "name", lTitle);
    const xml_node lEvents = lGoal.append_child("eventSequence");
    // Counts the runs of speeches and not the other events: TALK, CLEAN, TALK gives talk1 and
    // talk2.
    int lDialogues = 0;
    for (const Block& lEvent : aBlock.events) {
      lEvent.word == "TALK" ? AddDialogue(lEvents, lEvent, fmt::format("{}.talk{}", lId, ++lDialogues))
                            : AddEvent(lEvents, lEvent);
    }
  }

  void SetGoalTerms(xml_node aGoal, const Block& aBlock) {
    const ScriptLine* lCostLine = aBlock.Find("cost");
    // A goal without a cost has no such line, so a mistake is then reported at its heading.
    const ScriptLine& lCostAt = lCostLine ? *lCostLine : aBlock;
    // A cast accepts any number, so the value isn't a real GoalCost until IsDefined has confirmed
    // it.
    const auto lCost = static_cast<GoalCost>(NumberIn(lCostAt, aBlock.Get("cost", "0")));
    if (!IsDefined(lCost)) throw lCostAt.Error("no goal can cost " + aBlock.Get("cost"));
    if (!HasRoom(aBlock.Get("room", "A"))) throw aBlock.Error("the chapter has no room " + aBlock.Get("room", "A"));
    Set(aGoal, "roomID", aBlock.Get("room", "A"));
    Set(aGoal, "cost", EnumName(lCost));
    // The property's presence decides; its text isn't read. FinishBatch looks for the "true"
    // written here.
    Set(aGoal, "isRequired", aBlock.Find("optional") ? "false" : "true");
    WriteRewards(aBlock, aGoal);
  }

  void AddEvent(xml_node aList, const Block& aBlock) {
    RequireNoTextVariables(aBlock);
    const std::vector<std::string> lWords = aBlock.Words();
    if (lWords.empty()) throw aBlock.Error(aBlock.word + " needs a target");
    // In intro.story, "CLEAN Porch" has the id "intro.clean.Porch". A second CLEAN of that target
    // in the same file needs an id property, or AddModule refuses it as a duplicate.
    const std::string lId = aBlock.Get("id", fmt::format("{}.{}.{}", fileName, ToLower(aBlock.word), lWords[0]));
    // Wrapped in a lambda so that the module is created just for the word that matches below.
    const auto lAdd = [&](const char* aClass) { return AddModule(aList, aClass, aBlock, lId, lId); };
    if (aBlock.word == "CLEAN") Set(lAdd("CleanRoomEventDataSO"), "sceneTargets", Join(lWords, ","));
    if (aBlock.word == "DECORATE") WriteDecorating(lAdd("CustomizeRoomEventDataSO"), aBlock, lWords);
    if (aBlock.word == "DRESS") WriteDressing(lAdd("CustomizeCharacterEventDataSO"), aBlock, lWords);
    if (aBlock.word == "PHOTO") WritePhoto(lAdd("SocialMediaEventDataSO"), aBlock, lWords);
  }

  void WriteDecorating(xml_node aEvent, const Block& aBlock, const std::vector<std::string>& aWords) const {
    // AddEvent has made sure that there is at least one word, so begin() + 1 stays within the
    // vector.
    const std::vector<std::string> lOptions(aWords.begin() + 1, aWords.end());
    if (lOptions.empty()) throw aBlock.Error("DECORATE takes one target and then its looks");
    for (const std::string& lName : lOptions)
      RequirePacked(aBlock, "art/" + lName + ".png", "sprite \"" + lName + "\"");
    Set(aEvent, "sceneTargets", aWords[0]);
    Set(aEvent, "options", Join(lOptions, ","));
  }

  static void WriteDressing(xml_node aEvent, const Block& aBlock, const std::vector<std::string>& aWords) {
    const std::string lWhere = aWords.size() > 1 ? aWords[1] : "";
    if (lWhere != "closet" && lWhere != "quick") throw aBlock.Error("DRESS takes a character and closet or quick");
    // OneCharacter refuses unknown names and groups, so the set is asked about a single character.
    if (!Includes(lWhere == "quick" ? kDressedOnTheSpot : kDressedInTheCloset,
                  OneCharacter(aBlock, aWords[0], "character"))) {
      throw aBlock.Error(fmt::format("{} can't be dressed with \"{}\"", aWords[0], lWhere));
    }
    Set(aEvent, "characterId", aWords[0]);
    Set(aEvent, "interfaceType", lWhere == "quick" ? "OnLocation" : "Normal");
    // The words after the second are options: "locked", or else a category, which Member refuses
    // if CustomizationType doesn't have it.
    for (size_t i = 2; i < aWords.size(); ++i) {
      aWords[i] == "locked"
          ? Set(aEvent, "lockCustomizeType", "true")
          : Set(aEvent, "customizationType", EnumName(aBlock.Member<CustomizationType>(aWords[i], "category")));
    }
  }

  void WritePhoto(xml_node aEvent, const Block& aBlock, const std::vector<std::string>& aWords) {
    if (aWords.size() > 2 || (aWords.size() == 2 && !ParseEnum<ID>(aWords[1]))) {
      throw aBlock.Error("PHOTO takes one target, and perhaps a character");
    }
    Set(aEvent, "sceneTargets", aWords[0]);
    if (aWords.size() == 2) Set(aEvent, "characterId", aWords[1]);
    Copy(aBlock, "header", aEvent, "header");
    Copy(aBlock, "caption", aEvent, "description");
    // The two texts go into the table even when the block lacks them, so both keys exist.
    AddText(aEvent, "header", aBlock.Get("header"));
    AddText(aEvent, "description", aBlock.Get("caption"));
  }

  void WriteRewards(const Block& aBlock, xml_node aNode) {
    const xml_node lRewards = aNode.append_child("rewards");
    // Goes through all properties rather than using Find, as a block may have several rewards. The
    // rewards element is written even when there are none.
    for (const ScriptLine& lLine : aBlock.properties) {
      if (lLine.word != "reward") continue;
      const std::vector<std::string> lWords = lLine.Words();
      if (lWords.size() != 2) throw lLine.Error("a reward is an amount and a currency, or item and an id");
      if (lWords[0] == "item" && IsNoItem(lWords[1])) {
        throw lLine.Error(fmt::format("the item catalogue has no item \"{}\"", lWords[1]));
      }
      // A reward below zero would take from the player what she earned.
      if (lWords[0] != "item" && NumberIn(lLine, lWords[0]) < 0) {
        throw lLine.Error(fmt::format("a reward of {} {} is below zero", lWords[0], lWords[1]));
      }
      // Items and currencies collect in separate lists, whatever the order of the lines.
      xml_node lItem = ListIn(lRewards, lWords[0] == "item" ? "items" : "currencies").append_child("item");
      if (lWords[0] != "item") Set(lItem, "currencyType", EnumName(lLine.Member<Currencies>(lWords[1], "currency")));
      Set(lItem, "value", lWords[0] == "item" ? lWords[1] : std::to_string(NumberIn(lLine, lWords[0])));
    }
  }

  // The ids of the catalogue that the game hands items out from; read when a reward first needs them. A catalogue that
  // can't be read is told by its own check, and leaves the rewards unchecked.
  bool IsNoItem(const std::string& aId) {
    if (!itemIds) itemIds = ItemIdsOf(build);
    return *itemIds && !(*itemIds)->contains(aId);
  }

  void AddChatterbox(const Block& aBlock) {
    // SetScene accepts a block without a scene, as cutscenes may lack one, so the demand is made
    // here.
    if (!aBlock.Find("scene")) throw aBlock.Error("a chatterbox needs a scene");
    const std::string lId = "chatterbox." + Slug(aBlock.rest);
    xml_node lBox =
        AddModule(ListIn(root, "chatterboxes"), "ChatterboxDataSO", aBlock, aBlock.Get("id", lId), aBlock.rest);
    SetScene(lBox, aBlock, "");
    Copy(aBlock, "about", lBox, "description");
    CopyPicture(aBlock, lBox);
    Copy(aBlock, "followers", lBox, "followersThreshold");
    Copy(aBlock, "after", lBox, "storyDependency");
    // The field is already written; the line is kept so that CheckReferences can look up the id
    // later.
    if (const ScriptLine* lAfter = aBlock.Find("after")) dependencies.push_back(*lAfter);
    WriteRewards(aBlock, lBox);
    AddText(lBox, "name", aBlock.rest);
    AddText(lBox, "description", aBlock.Get("about"));
    AddDialogue(lBox.append_child("dialogueSequence"), aBlock, lId + ".talk1");
  }

  void AddStreetGoal(const Block& aBlock) {
    const std::string lId = aBlock.Get("id", "street." + Slug(aBlock.rest));
    xml_node lGoal = AddModule(ListIn(root, "streetGoals"), "StreetGoalDataSO", aBlock, lId, aBlock.rest);
    SetScenery(lGoal, aBlock);
    CopyPicture(aBlock, lGoal);
    const ScriptLine* lRank = aBlock.Find("rank");
    // Having no rank is allowed; the dependencies element below is then written without a letter.
    if (lRank && (lRank->rest.size() != 1 || !Contains(SocialRank::rankLetters, lRank->rest))) {
      throw lRank->Error(fmt::format("a rank is one of the letters {}, not \"{}\"",
                                     fmt::join(SocialRank::rankLetters, " "), lRank->rest));
    }
    Copy(aBlock, "rank", lGoal.append_child("dependencies"), "rankLetter");
    const xml_node lPost = lGoal.append_child("socialPostData");
    Copy(aBlock, "header", lPost, "header");
    Copy(aBlock, "caption", lPost, "description");
    WriteRewards(aBlock, lGoal);
    AddText(lGoal, "name", aBlock.rest);
    AddText(lGoal, "social-header", aBlock.Get("header"));
    AddText(lGoal, "social-description", aBlock.Get("caption"));
  }

  static void SetScenery(xml_node aGoal, const Block& aBlock) {
    const auto lKind = aBlock.Member<StreetGoalType>(aBlock.Get("kind", "Casual"), "kind");
    if (!aBlock.Find("backdrop")) throw aBlock.Error("a street goal needs a backdrop");
    Set(aGoal, "goalType", EnumName(lKind));
    Copy(aBlock, "backdrop", aGoal, "backdropTemplate");
    // The prop is read for the Grabbable kind alone; with other kinds it has no effect.
    if (lKind != StreetGoalType::Grabbable) return;
    const std::string lProp = aBlock.Get("prop");
    // The first space separates the two names, so the anchor may hold spaces: "Balloon Left Hand"
    // gives "Balloon" and "Left Hand".
    const size_t lSpace = lProp.find(' ');
    if (lSpace == std::string::npos) throw aBlock.Error("a Grabbable street goal needs a prop and its anchor");
    Set(aGoal, "grabbableTemplate", lProp.substr(0, lSpace));
    Set(aGoal, "grabbableAnchorName", std::string(Trim(lProp.substr(lSpace))));
  }

  Build& build;
  // The documents own all nodes and must be declared before root and textList, because members are
  // initialised in the order of their declaration.
  pugi::xml_document story;
  pugi::xml_document texts;
  xml_node root = story.append_child("StoryDataSO");
  xml_node textList = texts.append_child("strings");

  std::string fileName;
  // Handles into the story document, empty while no chapter or batch is open.
  xml_node chapter;
  xml_node batch;
  ScriptLine batchHeading;

  std::set<std::string> ids;
  std::set<std::string> taskNumbers;
  std::map<std::string, std::string> fileOfRoom;  // by scene
  std::vector<std::pair<ScriptLine, std::string>> scenesUsed;
  std::vector<ScriptLine> dependencies;
  // The outer optional is empty until a reward first names an item. An empty inner one means that
  // the catalogue couldn't be read, so it isn't tried again and no item is refused.
  std::optional<std::optional<std::set<std::string>>> itemIds;
};

}  // namespace

// Without a story folder nothing is added to the pack. The loose texts are optional too.
void ConvertStory(Build& aBuild) {
  const Path lFolder = aBuild.Content() / "story";
  if (!std::filesystem::exists(lFolder)) return;
  StoryWriter lWriter(aBuild);
  aBuild.ForEachFile(lFolder, ".story", [&](const Path& aFile) { lWriter.AddScreenplay(aFile); });
  if (std::filesystem::exists(lFolder / kLooseTextsFile)) lWriter.AddLooseTexts(lFolder / kLooseTextsFile);
  lWriter.CheckReferences();
  lWriter.AddTo(aBuild.Base(), lFolder);
}

}  // namespace zyla::packer
