/*
 * Keeps a list of menus and opens or closes them as the top changes. Each stacked menu's
 * OnCloseStart leads to Pop, so a menu that closes itself uncovers the one below without the
 * caller's help.
 */
#include "shell/panels/MenuStack.h"

#include "engine/platform/Log.h"

namespace zyla {

void MenuStack::Push(const Menu& aMenu) {
  if (!aMenu) {
    Log::Error("[Menu Stack] - Cannot push null menu");
    return;
  }
  if (Contains(aMenu)) {
    Log::Warning("[Menu Stack] - Menu '{}' is already on the stack", aMenu->Name());
    return;
  }
  const Menu lCovered = Current();
  if (lCovered && lCovered == keptInFront) {
    // Inserting directly below the front menu keeps the order: with A, F stacked and F in front,
    // pushing B and then C gives A, B, C, F.
    menuStack.insert(std::ranges::find(menuStack, lCovered), aMenu);
    PopWhenClosing(aMenu);
    Log::Info("[Menu Stack] - Menu '{}' waits beneath '{}'", aMenu->Name(), lCovered->Name());
    return;
  }
  menuStack.push_back(aMenu);
  PopWhenClosing(aMenu);
  if (isStackActive) aMenu->Open();
  // The new menu must already be on top here. The covered one's close start then reaches Pop as
  // null or as a menu that is not the top, and is ignored either way; otherwise it would leave the
  // stack.
  if (lCovered) {
    lCovered->Close({}, {}, true);
    lCovered->OnCloseStart.Raise(nullptr);
  }
  if (const Menu lTop = Current()) Log::Info("[Menu Stack] - Top menu: '{}'", lTop->Name());
}

void MenuStack::Pop(IOpenClose* aOpenCloseComponent) {
  const Menu lTop = Current();
  if (!lTop || lTop.Get() != aOpenCloseComponent) return;
  TryRemove(lTop);
  lTop->OnCloseStart.Remove(this);
  if (const Menu lBelow = Current()) lBelow->Open();
}

void MenuStack::Clear() {
  if (const Menu lTop = Current()) lTop->Close();
  // A close start that arrives after this finds no top, so Pop opens nothing.
  menuStack.clear();
}

void MenuStack::SetStackActive(bool aActive) {
  isStackActive = aActive;
  if (const Menu lTop = Current(); lTop && aActive) lTop->Open();
}

void MenuStack::ForceToTop(const Menu& aMenu) {
  if (TryRemove(aMenu)) menuStack.push_back(aMenu);
}

void MenuStack::PushToBottom(const Menu& aMenu) {
  if (!aMenu) return;
  if (!Current()) {
    Push(aMenu);
    return;
  }
  TryRemove(aMenu);
  menuStack.insert(menuStack.begin(), aMenu);
  PopWhenClosing(aMenu);
}

bool MenuStack::TryRemove(const Menu& aMenu) { return aMenu && std::erase(menuStack, aMenu) > 0; }

// Menus that were destroyed while stacked are passed over.
MenuStack::Menu MenuStack::Current() const {
  const auto lTop = std::find_if(menuStack.rbegin(), menuStack.rend(), [](const Menu& a) { return a.Get(); });
  return lTop == menuStack.rend() ? Menu() : *lTop;
}

bool MenuStack::Contains(const Menu& aMenu) const {
  return aMenu && std::find(menuStack.begin(), menuStack.end(), aMenu) != menuStack.end();
}

void MenuStack::PopWhenClosing(const Menu& aMenu) {
  // Menus that left through Clear or TryRemove still carry the listener, so it is removed before
  // it is added.
  aMenu->OnCloseStart.Remove(this);
  aMenu->OnCloseStart.Add(this, &MenuStack::Pop);
}

}  // namespace zyla
