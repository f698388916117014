/*
 * Builds the feed afresh at each opening and empties it after closing. Cards are made from the
 * saved story posts and fashion show posts, then sorted together by the date each card took from
 * its post. Closing starts as a request: RequestClose lowers a shared flag, and the closing steps
 * run when the panel is actually closed.
 */
#include "story/social/UISocialMediaPopup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "foundation/values/ValueAssets.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "story/flow/StoryController.h"
#include "story/social/UISocialMediaPost.h"

namespace zyla {

void UISocialMediaPopup::Describe(Type<UISocialMediaPopup> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("postTemplate", &UISocialMediaPopup::postTemplate)
      .Field("socialMediaMenuActive", &UISocialMediaPopup::socialMediaMenuActive)
      .Field("uiPostContainer", &UISocialMediaPopup::uiPostContainer)
      .Field("scrollView", &UISocialMediaPopup::scrollView)
      .Action("RequestClose", &UISocialMediaPopup::RequestClose);
}

void UISocialMediaPopup::PrepareOpen() {
  Clear();
  OpenCloseComponentBase::PrepareOpen();
  HoldBackAction({this, &UISocialMediaPopup::RequestClose});
  AddPosts();
  PutNewestFirst();
  scrollView->SetNormalizedPosition({});
  PlayUiSound("Open Social Menu");
}

void UISocialMediaPopup::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  // A panel that is already closed makes no closing sound.
  if (!IsClosed()) PlayUiSound("Close Social Menu");
}

void UISocialMediaPopup::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  Clear();
}

void UISocialMediaPopup::AddPosts() {
  PersistentGameData& lPlayer = *PersistentGameData::Instance();
  const auto lNewCard = [this] {
    // The card is stored before Show fills it in, so PutNewestFirst can rely on PostDate only once
    // AddPosts has finished.
    return posts.emplace_back(postTemplate->Instantiate<UISocialMediaPost>(uiPostContainer));
  };
  for (const auto& lPost : lPlayer.StoryData().SocialMediaPosts())
    lNewCard()->Show(*StoryController::StoryData(), lPost);
  for (const auto& lPost : lPlayer.FashionShowData().SocialMediaPosts()) lNewCard()->Show(lPost);
}

// The cards are moved one after another from newest to oldest, so their order in the container
// follows the sort; reversing just one of the two would turn the feed round. Posts with equal
// dates may come in either order.
void UISocialMediaPopup::PutNewestFirst() {
  std::ranges::sort(posts, std::greater(), [](const Ref<UISocialMediaPost>& aPost) { return aPost->PostDate(); });
  for (const Ref<UISocialMediaPost>& lPost : posts) lPost->GetObject().MoveToFront();
}

void UISocialMediaPopup::RequestClose() const { socialMediaMenuActive->SetValue(false); }

void UISocialMediaPopup::Clear() {
  posts.clear();
  uiPostContainer->DestroyChildren();
}

}  // namespace zyla
