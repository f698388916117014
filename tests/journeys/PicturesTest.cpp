// On the game's own screens, what the screen shows after drawing only what changed, leaving out what is hidden and
// gathering draws, is what the whole list would draw.

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollView.h"
#include "journeys/Journey.h"
#include "shell/IHomeScreen.h"
#include "shell/loading/LoadingController.h"

namespace zyla {
namespace {

class Pictures : public Journey {
 protected:
  // The pixels in which the screen, drawn as the game draws it, differs from the whole list drawn afresh.
  static int Differences() {
    Screen::Draw();
    const Bitmap lShown = Screen::Picture().Read();
    Screen::SetTrimmed(false);
    const Bitmap lWhole = Screen::Capture()->Read();
    Screen::SetTrimmed(true);
    int lCount = 0;
    for (size_t i = 0; i < lShown.bytes.size(); i += 4) {
      lCount += std::equal(lShown.bytes.begin() + i, lShown.bytes.begin() + i + 4, lWhole.bytes.begin() + i) ? 0 : 1;
    }
    return lCount;
  }

  // Some frames of the screen as it moves, each drawn as the game would.
  void ExpectAlike(std::string_view aWhere, int aFrames, void (*aEachFrame)() = nullptr) {
    Screen::Invalidate();
    for (int i = 0; i < aFrames; ++i) {
      if (aEachFrame) aEachFrame();
      game->Frames(1);
      ASSERT_EQ(Differences(), 0) << aWhere << " at frame " << i;
    }
  }

  void Visit(const char* aScene) {
    LoadingController::Instance()->StartLoadToScene(aScene);
    game->Settle();
  }
};

TEST_F(Pictures, EveryScreenShowsWhatItsWholeListDraws) {
  for (const Vec2Int lSize : {Vec2Int{1280, 720}, Vec2Int{1024, 768}}) {
    options.size = lSize;
    Boot(R"({"match3Level": 30})");
    ExpectAlike("the title", 10);
    EnterHome();
    ExpectAlike("home", 15);
    Press("Level Holder");
    ExpectAlike("the level's popup", 10);
    Visit("Match3");
    ExpectAlike("a level", 15);
    Visit("Store");
    ExpectAlike("the store", 10);
    Visit("AvatarCreation");
    Press("Styles");
    ExpectAlike("the closet scrolling", 40, [] {
      Object& lContent = *Scenes::Find("Item List")->Get<ScrollView>()->Content();
      lContent.SetPosition(lContent.Position() + Vec2{0, -9});
    });
  }
}

}  // namespace
}  // namespace zyla
