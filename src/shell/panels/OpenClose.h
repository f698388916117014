// How an animator tells a panel of its transitions. A panel's graph has the four states and two triggers named here,
// with an OpeningStateBehaviour on "Opening" and a ClosingStateBehaviour on "Closing".
#pragma once

#include "engine/animation/Animator.h"

namespace zyla {

namespace OpenCloseAnimatorInfo {
inline constexpr const char* SHOW_PARAM = "Open";
inline constexpr const char* HIDE_PARAM = "Close";
inline constexpr const char* VISIBLE_STATE = "Visible";
inline constexpr const char* OPENING_STATE = "Opening";
inline constexpr const char* HIDDEN_STATE = "Hidden";
inline constexpr const char* CLOSING_STATE = "Closing";

// The triggers as the animator numbers them, worked out once. States are asked for by name.
inline int ShowParamHash() {
  static const int kHash = Animator::StringToHash(SHOW_PARAM);
  return kHash;
}
inline int HideParamHash() {
  static const int kHash = Animator::StringToHash(HIDE_PARAM);
  return kHash;
}
}  // namespace OpenCloseAnimatorInfo

class IOpenClose {
 public:
  using PanelEvent = Event<IOpenClose*>;

  virtual ~IOpenClose() = default;

  // Each carries the panel. OnCloseStart is also raised early, with null, when the menu stack covers the panel.
  PanelEvent OnOpenStart;
  PanelEvent OnOpenComplete;
  PanelEvent OnCloseStart;
  PanelEvent OnCloseComplete;

  // 0 when closed, 1 when open.
  float NormalizedOpenValue = 0;
};

// Raises two events of the panel on the animator's object: one as its state is entered and one as it is left.
class OpenCloseStateBehaviourBase : public StateBehaviour {
 public:
  static void Describe(Type<OpenCloseStateBehaviourBase> aType);

  void OnStateEnter(Animator& aAnimator) override;
  void OnStateUpdate(Animator& aAnimator, float aNormalizedTime) override;
  void OnStateExit(Animator& aAnimator) override;

  void NotifyOnStart() const;
  void NotifyOnComplete() const;

 protected:
  virtual const IOpenClose::PanelEvent& OnStart() const = 0;
  virtual const IOpenClose::PanelEvent& OnComplete() const = 0;
  virtual void SetTargetOpenValue(float aStateNormalizedTime) const = 0;

  Ref<IOpenClose> target;

 private:
  void FindTarget(const Animator& aAnimator);

  bool autoNotifyStart = true;
  bool autoNotifyComplete = true;
  bool hasSearched = false;
};

class OpeningStateBehaviour : public OpenCloseStateBehaviourBase {
  const IOpenClose::PanelEvent& OnStart() const override { return target->OnOpenStart; }
  const IOpenClose::PanelEvent& OnComplete() const override { return target->OnOpenComplete; }
  void SetTargetOpenValue(float aStateNormalizedTime) const override;
};

class ClosingStateBehaviour : public OpenCloseStateBehaviourBase {
  const IOpenClose::PanelEvent& OnStart() const override { return target->OnCloseStart; }
  const IOpenClose::PanelEvent& OnComplete() const override { return target->OnCloseComplete; }
  void SetTargetOpenValue(float aStateNormalizedTime) const override;
};

}  // namespace zyla
