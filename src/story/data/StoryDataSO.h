// The root of the story. The packer writes it from the screenplays in content/story.
#pragma once

#include <optional>

#include "story/data/ChapterDataSO.h"

namespace zyla {

class StoryDataSO : public DataAsset {
 public:
  static void Describe(Type<StoryDataSO> aType);
  // The game's own story.
  static Asset<StoryDataSO> Load();
  // Names every module after its display name and id.
  void OnLoaded() override;
  void Validate() const override;

  // Null when there is no such module or it is not an M, and for every id while two modules share one.
  template <class M = StoryEditorAssetBaseSO>
  Asset<M> GetModuleBuId(const std::string& aId) const {
    return ModuleAs<M>(FindModule(aId));
  }
  template <class M>
  bool TryGetModuleById(const std::string& aId, Asset<M>& aModule) const {
    aModule = GetModuleBuId<M>(aId);
    return aModule != nullptr;
  }
  Asset<ChapterDataSO> TryGetChapterById(const std::string& aChapterId) const;
  // -1 when it is not one of these.
  int GetChapterIndex(const ChapterDataSO& aChapter) const;
  // Empty when no goal of that chapter has the event.
  std::string GetTaskNumberForEvent(const std::string& aEventId, const std::string& aChapterId) const;
  OrderedMap<std::string, std::string> TaskNumberToGUIDLookup() const;

  // The chapters with all that is in them, then the chatterboxes without their dialogues, then the street goals.
  void IterateModules(const ModuleAction& aPerModuleAction) const;
  void RecurseChapterSubmodules(const ModuleAction& aPerModuleAction) const;
  template <class M>
  std::vector<Asset<M>> GetModulesOfType() const {
    std::vector<Asset<M>> lFound;
    IterateModules([&](const StoryModule& aModule) {
      if (Asset<M> lModule = ModuleAs<M>(aModule)) lFound.push_back(std::move(lModule));
    });
    return lFound;
  }

  // A seeded draw from those that the player's rank allows. It leaves the game's other random draws undisturbed.
  std::vector<Asset<StreetGoalDataSO>> GetRandomStreetGoals(int aSeedValue, int aCount,
                                                            const OrderedSet<std::string>& aExclusions = {}) const;

  std::vector<Asset<ChapterDataSO>> chapters;
  std::vector<Asset<ChatterboxDataSO>> chatterboxes;
  std::vector<Asset<StreetGoalDataSO>> streetGoals;

 private:
  StoryModule FindModule(const std::string& aId) const;
  void BuildModuleLookup() const;

  mutable std::optional<OrderedMap<std::string, StoryModule>> moduleLookup;
};

}  // namespace zyla
