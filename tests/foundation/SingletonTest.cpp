/*
 * Checks when a singleton becomes present, when it counts as initialised, and what happens to
 * duplicates and scene changes. One manager starts up slowly and outlasts its scene, the other is
 * ready quickly and leaves with its scene. Frames are run between steps because ready events and
 * destruction take effect later than the call that causes them.
 */
#include "foundation/Singleton.h"
#include "foundation/support/FoundationTest.h"
#include "support/MemoryPack.h"

namespace zyla {
namespace {

// Stays uninitialised until a test sets loaded, which separates being present from being ready for
// use.
class SlowManager : public Singleton<SlowManager> {
 public:
  bool loaded = false;

 private:
  Routine DoInitialize() override {
    co_await Until([this] { return loaded; });
  }
};

class LocalManager : public Singleton<LocalManager> {
  // Passing false makes the manager belong to its scene.
  void OnCreate() override { InitializeSingleton(false); }
};

using SingletonTest = FoundationTest;

TEST_F(SingletonTest, TheFirstOfTwoIsTheInstanceAndIsPresentBeforeItIsReady) {
  const auto lFirst = Create<SlowManager>();
  const auto lSecond = Create<SlowManager>();
  SlowManager::WhenReady(this, Note("present"));
  SlowManager::WhenInitialized(this, Note("initialised"));
  // Must stay silent: the ready events of the two types are separate.
  LocalManager::OnInstanceReady().Add(Note("another type"));
  Frames(3);
  EXPECT_FALSE(lSecond);
  EXPECT_EQ(SlowManager::Instance(), lFirst);
  EXPECT_EQ(TakeNotes(), "present");

  lFirst->loaded = true;
  Frames(2);
  EXPECT_EQ(TakeNotes(), "initialised");
}

TEST_F(SingletonTest, InitialisingTheInstanceAgainOnlyCallsBack) {
  const auto lManager = Create<LocalManager>();
  // A repeated call starts no routine but still runs the callback, and must not take the instance
  // for its own duplicate.
  EXPECT_FALSE(lManager->InitializeSingleton(true, {this, Note("called")}).IsRunning());
  EXPECT_EQ(TakeNotes(), "called");
  Frames(2);
  EXPECT_TRUE(lManager);
}

TEST_F(SingletonTest, TheReadyEventNeverComesInsideTheCreationHook) {
  LocalManager::WhenReady(this, Note("ready"));
  Create<LocalManager>();
  EXPECT_EQ(TakeNotes(), "");
  Frames();
  EXPECT_EQ(TakeNotes(), "ready");
}

TEST_F(SingletonTest, OnlyASceneLocalManagerLeavesWithItsSceneAndComesBackWithANewReadyEvent) {
  Types::Register<SlowManager, LocalManager>();
  MountMemoryPack({{"scenes/Home.xml", R"(<Scene><SlowManager name="Slow"/><LocalManager name="Local"/></Scene>)"},
                   {"scenes/Away.xml", "<Scene/>"}});
  const auto lVisit = [this](const char* aScene) {
    Scenes::Load(aScene);
    Frames(3);
    return TakeNotes();
  };
  LocalManager::OnInstanceReady().Add(Note("ready"));
  // A waiting callback is called once, while the event listener above hears of each new instance;
  // later visits therefore note ready alone.
  LocalManager::WhenReady(this, Note("waited"));
  EXPECT_EQ(lVisit("Home"), "ready waited");
  const auto lLasting = SlowManager::Instance();

  EXPECT_EQ(lVisit("Away"), "");
  EXPECT_FALSE(LocalManager::Instance());
  EXPECT_EQ(lVisit("Home"), "ready");
  EXPECT_EQ(lVisit("Home"), "ready");
  // Home contains a SlowManager of its own, so each return makes a duplicate that has to give way
  // to the lasting one.
  EXPECT_THAT(Scenes::FindAllOfType<SlowManager>(), testing::ElementsAre(lLasting));
}

TEST_F(SingletonTest, AManagerOnItsWayOutGivesWayToANewOne) {
  Create<LocalManager>()->GetObject().Destroy();
  // The old manager is destroyed but no frame has passed, so the new one must not be turned away
  // as a second instance.
  const auto lNext = Create<LocalManager>();
  Frames(2);
  ASSERT_TRUE(lNext);
  EXPECT_EQ(LocalManager::Instance(), lNext);
}

}  // namespace
}  // namespace zyla
