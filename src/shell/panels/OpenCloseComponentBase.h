// The base of every menu, popup and animated panel. Code asks it to open or close, its animator plays the transition,
// and the panel raises its events as that starts and ends. A request that does not fit the animator's state is ignored
// and its callbacks are dropped.
//
// A subclass extends the four Prepare and Finalize hooks, OnCreate and Describe, and calls the base's first. Content
// can bind the actions Open, Close and CloseImmediate; "animator" defaults to the one on the panel's own object.
#pragma once

#include <string_view>

#include "shell/panels/OpenClose.h"

namespace zyla {

class OpenCloseComponentBase : public Component, public IOpenClose {
 public:
  static void Describe(Type<OpenCloseComponentBase> aType);

  virtual void Open(Callback<> aStartAction = {}, Callback<> aCompleteAction = {});
  void OpenWithStartAction(Callback<> aAction) { Open(std::move(aAction), {}); }
  void OpenWithCompleteAction(Callback<> aAction) { Open({}, std::move(aAction)); }

  // A forced close also reaches a hidden panel, and so calls off an open that has not begun to play.
  void Close(Callback<> aStartAction = {}, Callback<> aCompleteAction = {}, bool aForceClose = false);
  void CloseWithStartAction(Callback<> aAction) { Close(std::move(aAction), {}); }
  void CloseWithCompleteAction(Callback<> aAction) { Close({}, std::move(aAction)); }
  // Without the transition, and without PrepareClose.
  void CloseImmediate();

  bool IsOpen() const { return isOpen; }
  bool IsOpening() const { return isOpening; }
  bool IsClosed() const { return isClosed; }
  bool IsClosing() const { return isClosing; }
  bool IsTransitioning() const;
  // Searches the loaded scenes.
  static bool IsAnyTransitioning();

  void Validate() const override;

 protected:
  void OnCreate() override;

  virtual void PrepareOpen();
  virtual void FinalizeOpen();
  virtual void PrepareClose();
  virtual void FinalizeClose();

  // Puts an action on top of the back key's stack, in place of any this panel had there. It is dropped by itself when
  // the panel starts to close, so a panel never calls Pop.
  void HoldBackAction(Callback<> aAction);
  void DropBackAction();

  void D_Log(std::string_view aMessage) const;
  void D_LogWarning(std::string_view aMessage) const;
  void D_LogError(std::string_view aMessage) const;

  Ref<Animator> animator;

 private:
  void OpenFromContent() { Open(); }
  void CloseFromContent() { Close(); }
  void HandleOpenComplete();
  void HandleCloseComplete();
  bool IsShowing(std::string_view aState) const;
  bool IsFullyClosed() const { return isClosed && !isClosing && !isOpening && !isOpen; }
  Animator& Motion() const;
  void JumpTo(std::string_view aState) const;

  bool isOpen = false;
  bool isOpening = false;
  bool isClosed = true;
  bool isClosing = false;
  bool hasPreparedOpen = false;  // so that an override that forgets its base's PrepareOpen is told
  Callback<> currentOpenStartAction;
  Callback<> currentOpenCompleteAction;
  Callback<> currentCloseStartAction;
  Callback<> currentCloseCompleteAction;
};

}  // namespace zyla
