// The two tabs of chapter select: a scrolling row of cards that ends with "coming soon".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "story/data/StoryModule.h"

namespace zyla {

class Canvas;
class ChapterDataSO;
class ChatterboxDataSO;
class ScrollView;
class Template;
class UIChapterSelectPopup;

class UIModuleTab : public Component {
 public:
  static void Describe(Type<UIModuleTab> aType);

  void Initialize(const Ref<UIChapterSelectPopup>& aController) { controller = aController; }
  // A hidden tab keeps its cards.
  void SetShown(bool aShown) const;
  void Clear();

 protected:
  // Empty, with a warning, for a module that has a card already.
  Ref<Object> AddCard(const StoryEditorAssetBaseSO& aModule);
  void FinishRow() const;

  Ref<UIChapterSelectPopup> controller;

 private:
  Asset<Template> cardTemplate;
  Asset<Template> comingSoonTemplate;
  Ref<ScrollView> scrollView;
  Ref<Canvas> canvas;
  Ref<Object> selectedMark;
  OrderedSet<std::string> shownIds;
};

// A chapter is unlocked once all those before it are complete.
class UIChaptersContainer : public UIModuleTab {
 public:
  void UpdateDisplay(const std::vector<Asset<ChapterDataSO>>& aChapterAssets);
  void SetLocalizedText() const;
};

class UIChatterboxContainer : public UIModuleTab {
 public:
  void UpdateDisplay(const std::vector<Asset<ChatterboxDataSO>>& aChatterboxAssets);
  void SetLocalizedText() const;
};

}  // namespace zyla
