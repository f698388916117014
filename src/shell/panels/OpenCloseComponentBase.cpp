/*
 * Opens and closes a panel by setting triggers on its animator, and learns of the progress from
 * the panel's own events. Open and Close park the caller's callbacks in slots; the start and
 * complete events run and empty them, and the complete events settle the flags. A request that
 * meets the opposite transition finishes that one first. Overrides of PrepareOpen must call the
 * base's.
 */
#include "shell/panels/OpenCloseComponentBase.h"

#include <algorithm>

#include "engine/Engine.h"
#include "shell/panels/AndroidBackButtonController.h"

namespace zyla {
namespace {

using namespace OpenCloseAnimatorInfo;

// Whatever the callback itself puts into its slot is dropped as well.
void RunAndClear(Callback<>& aSlot) {
  // The slot is emptied before the call, so a callback that raises the same event again does not
  // run itself twice.
  std::exchange(aSlot, {})();
  aSlot = {};
}

std::string Tagged(const Component& aPanel, std::string_view aMessage) {
  return fmt::format("<b><color='aqua'>OPEN/CLOSE </color>[{}]: </b>{}", aPanel.Name(), aMessage);
}

}  // namespace

void OpenCloseComponentBase::Describe(Type<OpenCloseComponentBase> aType) {
  using Panel = OpenCloseComponentBase;
  aType.Field("animator", &Panel::animator)
      .Field("onOpenStart", &Panel::OnOpenStart)
      .Field("onOpenComplete", &Panel::OnOpenComplete)
      .Field("onCloseStart", &Panel::OnCloseStart)
      .Field("onCloseComplete", &Panel::OnCloseComplete)
      .Action("Open", &Panel::OpenFromContent)
      .Action("Close", &Panel::CloseFromContent)
      .Action("CloseImmediate", &Panel::CloseImmediate);
}

void OpenCloseComponentBase::Validate() const {
  if (!animator && !GetObject().Get<Animator>()) throw Error("a panel needs an Animator");
}

void OpenCloseComponentBase::OnCreate() {
  if (!animator) animator = GetObject().Get<Animator>();
  animator->SetResetOnDisable(true);
  OnOpenStart.Add(this, [this] { RunAndClear(currentOpenStartAction); });
  OnOpenComplete.Add(this, &OpenCloseComponentBase::HandleOpenComplete);
  OnCloseStart.Add(this, [this] { RunAndClear(currentCloseStartAction); });
  OnCloseComplete.Add(this, &OpenCloseComponentBase::HandleCloseComplete);
}

void OpenCloseComponentBase::Open(Callback<> aStartAction, Callback<> aCompleteAction) {
  // A request that changes nothing is dropped together with its callbacks, which are not run.
  if (IsShowing(VISIBLE_STATE) || IsShowing(OPENING_STATE)) return;
  // Leaving Closing raises OnCloseComplete, so the old close's callback and flags are settled
  // before this open writes its own.
  if (IsShowing(CLOSING_STATE)) JumpTo(HIDDEN_STATE);
  currentOpenStartAction = std::move(aStartAction);
  currentOpenCompleteAction = std::move(aCompleteAction);
  hasPreparedOpen = false;
  PrepareOpen();
  // Only the base's PrepareOpen sets this flag, which exposes an override that forgot to call it.
  if (!hasPreparedOpen) {
    const std::string lType = GetType() ? GetType()->name : "The panel";
    D_LogError(lType + "::PrepareOpen does not call its base's: begin it with the base class's PrepareOpen()");
  }
  Motion().SetTrigger(ShowParamHash());
  // A Close trigger that was not yet consumed would shut the panel again.
  Motion().ResetTrigger(HIDE_PARAM);
}

void OpenCloseComponentBase::Close(Callback<> aStartAction, Callback<> aCompleteAction, bool aForceClose) {
  // A forced close matters for a panel that is still Hidden but has its Open trigger set, as when
  // the menu stack covers a menu right after opening it. Returning here would let it open under
  // the new one; going on resets that trigger below.
  if (IsShowing(CLOSING_STATE) || (IsShowing(HIDDEN_STATE) && !aForceClose)) return;
  if (IsShowing(OPENING_STATE)) JumpTo(VISIBLE_STATE);
  currentCloseStartAction = std::move(aStartAction);
  currentCloseCompleteAction = std::move(aCompleteAction);
  PrepareClose();
  Motion().SetTrigger(HideParamHash());
  Motion().ResetTrigger(SHOW_PARAM);
}

void OpenCloseComponentBase::CloseImmediate() {
  if (IsFullyClosed()) return;
  Motion().ResetTrigger(SHOW_PARAM);
  Motion().ResetTrigger(HIDE_PARAM);
  if (Motion().IsActive()) JumpTo(HIDDEN_STATE);
  DropBackAction();
  // A jump out of Closing may already have completed the close through its event. From other
  // states no close event comes, so the rest is done by hand, and outside listeners of
  // OnCloseComplete are not told.
  if (IsFullyClosed()) return;
  isOpen = false;
  // FinalizeClose works out isClosed from this flag, so it must be cleared first.
  isOpening = false;
  HandleCloseComplete();
}

// A flag left over from a transition that was cut short does not count once the animator is no
// longer live.
bool OpenCloseComponentBase::IsTransitioning() const { return (isClosing || isOpening) && Motion().IsLive(); }

bool OpenCloseComponentBase::IsAnyTransitioning() {
  return std::ranges::any_of(Scenes::FindAllOfType<OpenCloseComponentBase>(),
                             [](const auto& aPanel) { return aPanel->IsTransitioning(); });
}

void OpenCloseComponentBase::PrepareOpen() {
  hasPreparedOpen = true;
  Motion().SetActive(true);
  isOpening = true;
  isClosing = false;
  isClosed = false;
}

void OpenCloseComponentBase::FinalizeOpen() {
  NormalizedOpenValue = 1;
  isOpen = !isClosing;  // the open's own callback may have begun a close
  isOpening = false;
}

void OpenCloseComponentBase::PrepareClose() {
  isOpen = false;
  isOpening = false;
  isClosing = true;
  // Dropped as the close begins, so that a back press during the animation goes to whatever lies
  // beneath.
  DropBackAction();
}

void OpenCloseComponentBase::FinalizeClose() {
  NormalizedOpenValue = 0;
  isClosed = !isOpening;  // the close's own callback may have begun an open
  isClosing = false;
}

void OpenCloseComponentBase::HoldBackAction(Callback<> aAction) {
  // Hold replaces this panel's earlier action, so a derived panel may call this after its base
  // has.
  if (const auto lBackKey = AndroidBackButtonController::Instance()) lBackKey->Hold(*this, std::move(aAction));
}

void OpenCloseComponentBase::DropBackAction() {
  if (const auto lBackKey = AndroidBackButtonController::Instance()) lBackKey->Release(*this);
}

void OpenCloseComponentBase::D_Log(std::string_view aMessage) const { Log::Info("{}", Tagged(*this, aMessage)); }

void OpenCloseComponentBase::D_LogWarning(std::string_view aMessage) const {
  Log::Warning("{}", Tagged(*this, aMessage));
}

void OpenCloseComponentBase::D_LogError(std::string_view aMessage) const { Log::Error("{}", Tagged(*this, aMessage)); }

void OpenCloseComponentBase::HandleOpenComplete() {
  // The callback runs before the flags are settled. If it calls Close, isClosing is already true
  // when FinalizeOpen looks, and the panel is not marked open.
  RunAndClear(currentOpenCompleteAction);
  FinalizeOpen();
}

void OpenCloseComponentBase::HandleCloseComplete() {
  RunAndClear(currentCloseCompleteAction);
  FinalizeClose();
}

// Another component's creation hook may use the panel before its own has run.
Animator& OpenCloseComponentBase::Motion() const { return animator ? *animator : *GetObject().Get<Animator>(); }

// An inactive panel shows no state at all, so Open and Close neither return early nor jump.
bool OpenCloseComponentBase::IsShowing(std::string_view aState) const { return IsActive() && Motion().IsIn(aState); }

void OpenCloseComponentBase::JumpTo(std::string_view aState) const {
  Motion().Play(aState);
  // A step of no time makes the jump take effect within this call, and callers rely on the state
  // events it raises.
  Motion().Evaluate(0);
}

}  // namespace zyla
