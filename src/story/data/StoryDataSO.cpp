/*
 * Holds the roots of the story and answers questions about them by walking its three lists.
 * IterateModules is the walk behind validation, the search by type and the search by id, while the
 * naming in OnLoaded goes deeper and also reaches what hangs below a chatterbox. The lookup by id
 * is built at the first search and then kept, so a module added to the lists later would not be
 * found through it. Chapter searches read the list itself and need no lookup.
 */
#include "story/data/StoryDataSO.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "state/PersistentGameData.h"

namespace zyla {

void StoryDataSO::Describe(Type<StoryDataSO> aType) {
  aType.Field("chapters", &StoryDataSO::chapters)
      .Field("chatterboxes", &StoryDataSO::chatterboxes)
      .Field("streetGoals", &StoryDataSO::streetGoals);
}

Asset<StoryDataSO> StoryDataSO::Load() { return Assets::Load<StoryDataSO>("story/Story"); }

void StoryDataSO::OnLoaded() {
  const auto lName = [](const StoryModule& aModule) {
    // The id must be loaded by now, as it ends the name. A clean-up with no display name and the
    // id "a1" becomes "NewCleanRoomEventDataSO_a1".
    aModule->SetNameWithAppendedId(aModule->displayName.empty() ? aModule->DefaultName() : aModule->displayName);
  };
  for (const auto& lChapter : chapters) RecurseSubmodules(lChapter, lName);
  for (const auto& lChatterbox : chatterboxes) RecurseSubmodules(lChatterbox, lName);
  for (const auto& lStreetGoal : streetGoals) RecurseSubmodules(lStreetGoal, lName);
}

StoryModule StoryDataSO::FindModule(const std::string& aId) const {
  try {
    // A build that throws leaves moduleLookup unset, so the next search tries again and logs the
    // error again.
    if (!moduleLookup) BuildModuleLookup();
  } catch (const Error& lError) {
    Log::Error("Error initializing story modules lookup:\n{}", lError.what());
    return nullptr;
  }
  const StoryModule* lFound = moduleLookup->Find(aId);
  return lFound ? *lFound : nullptr;
}

void StoryDataSO::BuildModuleLookup() const {
  // Filled on the side and moved into the member only when complete, so an error halfway never
  // leaves a partial lookup behind.
  OrderedMap<std::string, StoryModule> lLookup;
  IterateModules([&](const StoryModule& aModule) {
    if (aModule->id.empty() || !lLookup.Add(aModule->id, aModule)) {
      throw Error(fmt::format("the id \"{}\" of {} is empty or taken", aModule->id, aModule->displayName));
    }
  });
  moduleLookup = std::move(lLookup);
}

void StoryDataSO::Validate() const {
  IterateModules([](const StoryModule& aModule) { aModule->Validate(); });
}

Asset<ChapterDataSO> StoryDataSO::TryGetChapterById(const std::string& aChapterId) const {
  const auto lFound = std::ranges::find(chapters, aChapterId, &ChapterDataSO::id);
  return lFound == chapters.end() ? nullptr : *lFound;
}

// Compares ids and not addresses, so a copy of a chapter gets the index of the original.
int StoryDataSO::GetChapterIndex(const ChapterDataSO& aChapter) const {
  const auto lFound = std::ranges::find(chapters, aChapter.id, &ChapterDataSO::id);
  return lFound == chapters.end() ? -1 : static_cast<int>(lFound - chapters.begin());
}

std::string StoryDataSO::GetTaskNumberForEvent(const std::string& aEventId, const std::string& aChapterId) const {
  const auto lChapter = TryGetChapterById(aChapterId);
  if (!lChapter) return {};
  std::optional<std::string> lTaskNumber;
  lChapter->IterateGoals([&](const Asset<GoalDataSO>& aGoal) {
    // The walk cannot be stopped early, so the first goal found shuts out the later ones. The
    // optional lets that goal win even if its task number is empty.
    if (!lTaskNumber && std::ranges::count(aGoal->eventSequence, aEventId, &StoryEventDataBaseSO::id) > 0) {
      lTaskNumber = aGoal->taskNumber;
    }
  });
  return lTaskNumber.value_or("");
}

OrderedMap<std::string, std::string> StoryDataSO::TaskNumberToGUIDLookup() const {
  OrderedMap<std::string, std::string> lLookup;
  for (const auto& lGoal : GetModulesOfType<GoalDataSO>()) lLookup.Add(lGoal->taskNumber, lGoal->id);
  return lLookup;
}

void StoryDataSO::IterateModules(const ModuleAction& aPerModuleAction) const {
  RecurseChapterSubmodules(aPerModuleAction);
  for (const auto& lChatterbox : chatterboxes) aPerModuleAction(lChatterbox);
  for (const auto& lStreetGoal : streetGoals) aPerModuleAction(lStreetGoal);
}

void StoryDataSO::RecurseChapterSubmodules(const ModuleAction& aPerModuleAction) const {
  for (const auto& lChapter : chapters) RecurseSubmodules(lChapter, aPerModuleAction);
}

std::vector<Asset<StreetGoalDataSO>> StoryDataSO::GetRandomStreetGoals(
    int aSeedValue, int aCount, const OrderedSet<std::string>& aExclusions) const {
  const char lRank = PersistentGameData::Instance()->Followers().CurrentRank().RankLetter();
  std::vector<Asset<StreetGoalDataSO>> lGoals = streetGoals;
  // Filtering comes before the draw, so aCount counts only goals that can be offered.
  std::erase_if(lGoals,
                [&](const auto& aGoal) { return aGoal->IsIn(aExclusions) || !aGoal->CheckDependencies(lRank); });

  Random lRandom(aSeedValue);
  const int lCandidates = static_cast<int>(lGoals.size());
  // A Fisher-Yates shuffle: slot k swaps with one from k on. With 4 candidates k runs from 0 to 2,
  // and the last slot takes what is left. The upper bound has to be exclusive, since lCandidates
  // is already past the end.
  for (int k = 0; k < lCandidates - 1; ++k) std::swap(lGoals[k], lGoals[lRandom.Range(k, lCandidates)]);
  // Asking for 5 of 3 candidates gives 3, and a negative count gives none. The shuffle does not
  // depend on aCount, so with the same seed and candidates a larger draw begins with the smaller
  // one.
  lGoals.resize(std::clamp(aCount, 0, lCandidates));
  return lGoals;
}

}  // namespace zyla
