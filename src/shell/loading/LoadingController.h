// The loading cover, and every change of scene. Work that must finish before the player sees the screen holds a lock:
//
//   LoadingController::Lock lLock("Loading avatar bundles");
//   lLock.Take();
//   co_await ...;
//
// The cover lifts at the end of the first frame in which it is fully shown and no lock is held.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "foundation/Singleton.h"

namespace zyla {

class MenuTranslator;
class Text;

class LoadingController : public Singleton<LoadingController> {
 public:
  // Released when it is destroyed, at the latest. Two locks of one name are still two locks.
  class Lock {
   public:
    explicit Lock(std::string aName) : name(std::move(aName)) {}
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { Release(); }

    // AddLock when there is a controller, and RemoveLock when the lock is held.
    void Take();
    void Release();
    const std::string& Name() const { return name; }

   private:
    friend class LoadingController;

    std::string name;
    Ref<LoadingController> heldBy;
  };

  static constexpr const char* kEmptyScene = "Nothing";

  static void Describe(Type<LoadingController> aType);
  static Event<const std::string& /*from*/, const std::string& /*to*/>& OnSceneLoadStart();
  // Whether a lock is held or the screen is covered; false without a controller.
  static bool IsBusy();
  // The same, and also while the cover fades.
  static bool IsInTheWay() { return IsBusy() || (Instance() && !Instance()->IsCoverGone()); }

  // A request made while another scene change is waiting for the cover is ignored.
  void StartLoadToScene(const std::string& aSceneName);
  // To be started on this controller, which outlives the scene.
  Routine LoadToScene(std::string aSceneName);

  // Each answers whether it changed anything.
  bool AddLock(Lock& aLockObject);
  bool RemoveLock(Lock& aLockObject);
  bool IsLoading() const { return !loadingLocks.empty(); }

  void TryShowLoadingAnimation();
  bool ScreenCovered() const { return screenCovered; }
  void SetScreenCovered(bool aCovered) { screenCovered = aCovered; }
  // False while the cover fades in or out, too.
  bool IsCoverGone() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnEndOfFrame() override;

  Routine CheckConnection();
  void HandleLanguageChange();
  void ShowRandomTip();

  Ref<Animator> animator;
  Ref<Text> tipsTextBox;
  Ref<MenuTranslator> menuTranslator;
  bool screenCovered = false;
  bool isLeavingScene = false;
  std::vector<const Lock*> loadingLocks;
  std::vector<std::string> loadingTips;
};

// On the state of the cover's animator in which nothing shows through.
class LoadingScreenCoverState : public StateBehaviour {
 public:
  void OnStateEnter(Animator& aAnimator) override;
  void OnStateExit(Animator& aAnimator) override;
};

}  // namespace zyla
