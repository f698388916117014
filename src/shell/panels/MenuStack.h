// The menus of one scene, last in, first out. Only the top one shows: a push covers it, and when it starts to close it
// leaves the stack and the one below opens again. The scene's controller owns the stack.
#pragma once

#include <algorithm>
#include <vector>

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class MenuStack : public Owner {
 public:
  using Menu = Ref<OpenCloseComponentBase>;

  void Push(const Menu& aMenu);
  // Ignores anything but the top menu. It does not close it.
  void Pop(IOpenClose* aOpenCloseComponent);
  // Closes the top menu and forgets them all.
  void Clear();

  // While the stack is inactive, pushed menus wait. Activating it opens the top one.
  bool IsStackActive() const { return isStackActive; }
  void SetStackActive(bool aActive);

  // While aMenu is the top, a push goes beneath it and waits for it to close; menus pushed so show in the order they
  // would have shown without it. Keeping an empty Ref ends this.
  void KeepInFront(const Menu& aMenu) { keptInFront = aMenu; }

  // These three only reorder, except that a menu pushed to the bottom of an empty stack is simply pushed.
  void ForceToTop(const Menu& aMenu);
  void PushToBottom(const Menu& aMenu);
  bool TryRemove(const Menu& aMenu);

  Menu Current() const;
  bool Contains(const Menu& aMenu) const;
  template <class T>
  bool ContainsType() const {
    return std::ranges::any_of(menuStack, [](const Menu& aMenu) { return static_cast<bool>(aMenu.As<T>()); });
  }

 private:
  void PopWhenClosing(const Menu& aMenu);

  std::vector<Menu> menuStack;  // the top is last
  Menu keptInFront;
  bool isStackActive = true;
};

}  // namespace zyla
