#include "engine/render/Screen.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/base/RunState.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Compositor.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"

namespace zyla {
namespace {

// Parts drawn since the window was last shown any, before it is shown all instead.
constexpr size_t kMostUnshown = 16;
// Lists drawn in parts that must begin alike for further than the start holds before it is drawn again to hold more.
constexpr size_t kListsBeforeDeeperStart = 60;

struct ScreenState {
  // Draws into a texture of its own, which holds nothing drawn when it is new.
  Texture& Picture() {
    if (!picture || picture->Size() != Screen::Size()) {
      picture = std::make_unique<Texture>(Screen::Size());
      isPictureCurrent = false;
    }
    return *picture;
  }

  // A window that can be shown a part at a time keeps what it was shown, and is given only the parts that change.
  bool IsOnWindow() {
    if (!isOnWindow) isOnWindow = GraphicsDevice::Get().isShown && GraphicsDevice::CanShowParts();
    return *isOnWindow;
  }

  Texture* Target() { return &Picture(); }

  // The parts that changed, drawn over the start while the list still begins as it did when the start was drawn.
  void DrawParts(const DrawList& aList) {
    KeepStart(aList);
    if (startCommands > 0) return aList.SubmitOver(Target(), changes, *start, startCommands);
    aList.Submit(Target(), changes);
  }

  // The start is drawn anew to the commands that the lists drawn since it was last drawn have all begun with: two lists
  // running, while there is none, and once they have gone on alike for a while, further on. So things that move now
  // and then, here and there in the list, do not have it drawn again at every turn.
  void KeepStart(const DrawList& aList) {
    const size_t lSameAsShown = aList.SameStart(shown);
    const bool lStartHolds =
        startCommands > 0 && start->Size() == Picture().Size() && aList.SameStart(startList) >= startCommands;
    if (startCommands > 0 && !lStartHolds) {
      // This list parts from the others where it parted from the start, so the next ones are the first to count.
      startCommands = 0;
      alike = {};
      return;
    }
    alike.commands = std::min(alike.commands, lSameAsShown);
    ++alike.lists;
    const size_t lListsWanted = startCommands > 0 ? kListsBeforeDeeperStart : 2;
    if (alike.lists >= lListsWanted && alike.commands > startCommands) MakeStart(aList, alike.commands);
  }

  void MakeStart(const DrawList& aList, size_t aCommands) {
    if (!start || start->Size() != Picture().Size()) {
      start = std::make_unique<Texture>(Picture().Size());
      start->SetCopiedTexelForPixel(true);
    }
    aList.SubmitStart(*start, aCommands);
    // It is drawn from in the frames to come.
    start->FinishDrawing();
    startList.CopyFrom(aList);
    startCommands = aCommands;
    alike = {};
  }

  Event<> onResize;
  Compositor compositor;
  // What the player sees, and the list that it was drawn from. The window is shown a copy of it.
  std::unique_ptr<Texture> picture;
  std::optional<bool> isOnWindow;
  Vec2Int presentedSize;
  std::vector<SDL_Rect> parts;
  DrawList shown;
  bool isPictureCurrent = false;
  bool isPresented = false;
  std::vector<Rect> changes;
  // Drawn, but not copied into the window yet.
  std::vector<Rect> unshown;
  bool isAllUnshown = true;
  // What the first commands of startList drew, which many lists in a row begin with.
  std::unique_ptr<Texture> start;
  DrawList startList;
  size_t startCommands = 0;
  // Of the lists drawn in parts since the start was last drawn or dropped: how many, and the commands that each began
  // with alike with the one before.
  struct Alike {
    size_t lists = 0;
    size_t commands = SIZE_MAX;
  } alike;
};

ScreenState& State() { return RunState<ScreenState>(); }

}  // namespace

Vec2Int Screen::Size() { return Environment::Current().screenSize; }

float Screen::Aspect() { return Size().ToVec2().x / Size().ToVec2().y; }

void Screen::SetSize(Vec2Int aSize) {
  aSize = {std::max(aSize.x, 1), std::max(aSize.y, 1)};
  if (aSize == Size()) return;
  Environment::Current().screenSize = aSize;
  Rendering::FitCanvases();
  OnResize().Raise();
}

Event<>& Screen::OnResize() { return State().onResize; }

bool Screen::Draw() {
  ScreenState& lState = State();
  const DrawList& lList = lState.compositor.ComposeScreen();
  Texture* lTarget = lState.Target();
  if (lState.isPictureCurrent) {
    lList.ChangesSince(lState.shown, lState.changes);
  } else {
    lState.changes.assign(1, Rect{{}, Size().ToVec2()});
  }
  if (lState.changes.empty()) return false;

  if (!lState.isPictureCurrent) {
    lList.Submit(lTarget);
    lState.isAllUnshown = true;
  } else {
    lState.DrawParts(lList);
    lState.unshown.insert(lState.unshown.end(), lState.changes.begin(), lState.changes.end());
    if (lState.unshown.size() > kMostUnshown) lState.isAllUnshown = true;
  }
  lState.shown.CopyFrom(lList);
  lState.isPictureCurrent = true;
  lState.isPresented = false;
  return true;
}

const std::vector<Rect>& Screen::LastChanges() { return State().changes; }

void Screen::Invalidate() { State().isPictureCurrent = false; }

const Texture& Screen::Picture() { return State().Picture(); }

const DrawList& Screen::LastDrawList() { return State().compositor.List(); }

void Screen::Replay() {
  ScreenState& lState = State();
  LastDrawList().Submit(lState.Target());
  lState.shown.CopyFrom(LastDrawList());
  lState.isPictureCurrent = true;
  lState.isPresented = false;
  lState.isAllUnshown = true;
}

void Screen::Present() {
  ScreenState& lState = State();
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  if (!GraphicsDevice::Get().isShown) {
    // Reading one pixel makes the device finish them all.
    SDL_SetRenderTarget(lRenderer, lState.Picture().Handle());
    const SDL_Rect lCorner{0, 0, 1, 1};
    Uint32 lPixel = 0;
    SDL_RenderReadPixels(lRenderer, &lCorner, SDL_PIXELFORMAT_RGBA32, &lPixel, sizeof lPixel);
    return;
  }
  if (std::exchange(lState.isPresented, true)) return;
  Texture& lPicture = lState.Picture();
  SDL_SetRenderTarget(lRenderer, nullptr);
  SDL_RenderSetClipRect(lRenderer, nullptr);
  SDL_SetTextureBlendMode(lPicture.Handle(), SDL_BLENDMODE_NONE);
  // The window is shown all of it by presenting, as it is the first time, after a change of size, or whenever the
  // window has not caught up with the screen's size yet. Otherwise it keeps what it was shown, as nothing else is ever
  // presented to it, and only the parts that changed are copied into it: what lies behind is not asked to be whole.
  const bool lIsSteady = !lState.isAllUnshown && lState.presentedSize == Size() && WindowSizeInPixels() == Size();
  // Stretched only while the window has yet to catch up with the screen's size.
  lPicture.SetCopiedTexelForPixel(WindowSizeInPixels() == Size());
  if (lState.IsOnWindow() && lIsSteady) {
    lState.parts.clear();
    for (const Rect& lPart : lState.unshown) {
      lState.parts.push_back({static_cast<int>(lPart.min.x), static_cast<int>(lPart.min.y),
                              static_cast<int>(lPart.size.x), static_cast<int>(lPart.size.y)});
      SDL_RenderCopy(lRenderer, lPicture.Handle(), &lState.parts.back(), &lState.parts.back());
    }
    lState.isAllUnshown = !GraphicsDevice::ShowParts(lState.parts);
  }
  if (!lState.IsOnWindow() || !lIsSteady || lState.isAllUnshown) {
    SDL_RenderCopy(lRenderer, lPicture.Handle(), nullptr, nullptr);
    SDL_RenderPresent(lRenderer);
    lState.presentedSize = Size();
  }
  lState.unshown.clear();
  lState.isAllUnshown = false;
}

void Screen::Expose() {
  State().isPresented = false;
  State().isAllUnshown = true;
}

void Screen::SetTrimmed(bool aIsTrimmed) { State().compositor.isTrimmed = aIsTrimmed; }

std::shared_ptr<Texture> Screen::Capture() {
  auto lPicture = std::make_shared<Texture>(Size());
  State().compositor.ComposeScreen().Submit(lPicture.get());
  return lPicture;
}

bool Screen::SavePng(const std::string& aPath) { return Files().Write(aPath, Capture()->ToPng()); }

SDL_Window* Screen::OpenWindow(const std::string& aTitle, Vec2Int aSize) {
  return GraphicsDevice::OpenWindow(aTitle, aSize).window;
}

Vec2Int Screen::WindowSizeInPixels() {
  Vec2Int lSize;
  SDL_GL_GetDrawableSize(GraphicsDevice::Get().window, &lSize.x, &lSize.y);
  return lSize;
}

}  // namespace zyla
