// The player's social feed: a card for every post of the story and of the fashion show, the newest first. The story
// opens it, and closes it once the player has dropped the shared flag.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class BoolValueSO;
class ScrollView;
class Template;
class UISocialMediaPost;

class UISocialMediaPopup : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UISocialMediaPopup> aType);

 private:
  void PrepareOpen() override;
  void PrepareClose() override;
  void FinalizeClose() override;
  void AddPosts();
  void PutNewestFirst();
  void RequestClose() const;
  void Clear();

  Asset<Template> postTemplate;
  Asset<BoolValueSO> socialMediaMenuActive;
  Ref<Object> uiPostContainer;
  Ref<ScrollView> scrollView;
  std::vector<Ref<UISocialMediaPost>> posts;
};

}  // namespace zyla
