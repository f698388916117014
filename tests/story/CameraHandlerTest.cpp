// The room's camera keeps a zoomed view on the room.
#include "engine/Engine.h"
#include "story/scene/CameraHandler.h"
#include "support/EngineTest.h"

namespace zyla {
namespace {

class CameraHandlerTest : public EngineTest {
 protected:
  void OnRunStarted() override { Types::Register<CameraHandler>(); }
};

// A room of 1000x720 on a 1280x720 screen: a view of height 500 is 889 wide.
TEST_F(CameraHandlerTest, AZoomNearASideIsMovedInUntilTheViewStaysOnTheRoom) {
  struct Case {
    Vec2 target;
    float height;
    Vec2 reached;
  };
  const Case lCases[] = {
      {{-400, 0}, 500, {-500 + 250 * 16.0F / 9, 0}},  // moved right, so that the view's left edge is the room's
      {{30, -200}, 500, {30, -110}},                  // moved down
      {{40, -20}, 500, {40, -20}},                    // inside already
      {{-400, 0}, 800, {-400, 0}},                    // wider than the room: left alone across, and too tall as well
  };
  for (const Case& lCase : lCases) {
    const Ref<Object> lCamera =
        Make(R"(<Object name="Room Camera"><Camera/><CameraHandler roomSize="1000 720"/></Object>)");
    lCamera->Get<CameraHandler>()->ZoomInAtTarget({.position = lCase.target, .height = lCase.height, .duration = 0.1F});
    Advance(0.5F);
    EXPECT_NEAR(lCamera->WorldPosition().x, lCase.reached.x, 0.5F) << lCase.target.x << " " << lCase.height;
    EXPECT_NEAR(lCamera->WorldPosition().y, lCase.reached.y, 0.5F) << lCase.target.y << " " << lCase.height;
    lCamera->Destroy();
    Frames();
  }
}

}  // namespace
}  // namespace zyla
