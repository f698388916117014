// The process's one SDL renderer. It is made at first use and never shut down, so textures may outlive a run.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/render/DrawList.h"

namespace zyla {

class GraphicsDevice {
 public:
  // On a hidden window, unless OpenWindow came first. Throws when there is no OpenGL.
  static GraphicsDevice& Get();
  static GraphicsDevice& OpenWindow(const std::string& aTitle, Vec2Int aSize);
  static SDL_Renderer* Renderer() { return Get().renderer; }
  static SDL_BlendMode BlendMode(Blend aBlend);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool isShown = false;

 private:
  static GraphicsDevice& Instance();
  void Open(const std::string& aTitle, Vec2Int aSize, Uint32 aFlags);
};

[[noreturn]] void ThrowSdlError(const char* aWhat);

}  // namespace zyla
