#include "engine/render/Screen.h"

#include <algorithm>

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
  // Null when there is a window to draw in.
  Texture* Target() {
    if (GraphicsDevice::Get().isShown) return nullptr;
    if (!picture || picture->Size() != Screen::Size()) picture = std::make_unique<Texture>(Screen::Size());
    return picture.get();
  }

  Event<> onResize;
  Compositor compositor;
  std::unique_ptr<Texture> picture;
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

void Screen::Draw() {
  State().compositor.ComposeScreen();
  Replay();
}

const DrawList& Screen::LastDrawList() { return State().compositor.List(); }

void Screen::Replay() { LastDrawList().Submit(State().Target()); }

void Screen::Present() {
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  Texture* lPicture = State().Target();
  SDL_SetRenderTarget(lRenderer, lPicture ? lPicture->Handle() : nullptr);
  if (!lPicture) return SDL_RenderPresent(lRenderer);

  // Reading one pixel makes the device finish them all.
  const SDL_Rect lCorner{0, 0, 1, 1};
  Uint32 lPixel = 0;
  SDL_RenderReadPixels(lRenderer, &lCorner, SDL_PIXELFORMAT_RGBA32, &lPixel, sizeof lPixel);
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
