#include "engine/render/Screen.h"

#include <algorithm>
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

struct ScreenState {
  // Draws into a texture of its own, which holds nothing drawn when it is new.
  Texture& Picture() {
    if (!picture || picture->Size() != Screen::Size()) {
      picture = std::make_unique<Texture>(Screen::Size());
      // It is only ever shown pixel for pixel, which needs no filtering and costs a software device much less.
      SDL_SetTextureScaleMode(picture->Handle(), SDL_ScaleModeNearest);
      isPictureCurrent = false;
    }
    return *picture;
  }

  // A window that can be shown a part at a time keeps the picture itself, and Draw draws straight into it.
  bool IsOnWindow() {
    if (!isOnWindow) isOnWindow = GraphicsDevice::Get().isShown && GraphicsDevice::CanShowParts();
    return *isOnWindow;
  }

  // Null for the window.
  Texture* Target() {
    if (!IsOnWindow()) return &Picture();
    if (std::exchange(windowSize, Screen::Size()) != Screen::Size()) isPictureCurrent = false;
    return nullptr;
  }

  Event<> onResize;
  Compositor compositor;
  // What the player sees, and the list that it was drawn from. Unless it is the window's own, the window is shown a
  // copy of it.
  std::unique_ptr<Texture> picture;
  std::optional<bool> isOnWindow;
  Vec2Int windowSize;
  DrawList shown;
  bool isPictureCurrent = false;
  bool isPresented = false;
  std::vector<Rect> changes;
  // Drawn in the window, but not shown yet.
  std::vector<Rect> unshown;
  bool isAllUnshown = true;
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
    lList.Submit(lTarget, lState.changes);
    lState.unshown.insert(lState.unshown.end(), lState.changes.begin(), lState.changes.end());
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
  if (lState.IsOnWindow()) {
    if (std::exchange(lState.isAllUnshown, false)) {
      GraphicsDevice::ShowPart({0, 0, Size().x, Size().y});
    } else {
      for (const Rect& lPart : lState.unshown) {
        GraphicsDevice::ShowPart({static_cast<int>(lPart.min.x), static_cast<int>(lPart.min.y),
                                  static_cast<int>(lPart.size.x), static_cast<int>(lPart.size.y)});
      }
    }
    lState.unshown.clear();
    return;
  }
  Texture& lPicture = lState.Picture();
  SDL_SetRenderTarget(lRenderer, nullptr);
  SDL_RenderSetClipRect(lRenderer, nullptr);
  SDL_SetTextureBlendMode(lPicture.Handle(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(lRenderer, lPicture.Handle(), nullptr, nullptr);
  SDL_RenderPresent(lRenderer);
}

void Screen::Expose() {
  State().isPresented = false;
  State().isAllUnshown = true;
}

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
