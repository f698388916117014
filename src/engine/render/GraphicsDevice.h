// The process's one SDL renderer. It is made at first use and never shut down, so textures may outlive a run.
#pragma once

#include <SDL.h>

#include <span>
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
  // Destroys a texture that has been drawn into. The renderer keeps a framebuffer for each size of target and leaves
  // the last texture of that size attached to it, which would keep the texture's pixels after it is destroyed.
  static void DestroyTarget(SDL_Texture* aTexture);
  // Whether the window can be shown a part at a time from what has been drawn in it, which then keeps its picture
  // from one frame to the next, instead of by presenting all of it.
  static bool CanShowParts();
  // Shows those parts of what was drawn in the window, in its pixels from the top left. Only where CanShowParts. False
  // when the window refused, as it does for a part beyond its size while it is being resized: then show it all.
  static bool ShowParts(std::span<const SDL_Rect> aParts);

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool isShown = false;

 private:
  static GraphicsDevice& Instance();
  void Open(const std::string& aTitle, Vec2Int aSize, Uint32 aFlags);
  void FindPartCopy();

  using AttachTexture = void (*)(unsigned aTarget, unsigned aAttachment, unsigned aKind, unsigned aTexture, int aLevel);
  AttachTexture attachTexture = nullptr;
  // Of X11's OpenGL interface, when the window has it and the driver can copy a part of the window's picture.
  void* (*currentDisplay)() = nullptr;
  unsigned long (*currentDrawable)() = nullptr;
  void (*copySubBuffer)(void* aDisplay, unsigned long aDrawable, int x, int y, int aWidth, int aHeight) = nullptr;
  int (*queryDrawable)(void* aDisplay, unsigned long aDrawable, int aAttribute, unsigned* aValue) = nullptr;
  // Of X11 itself, to hear of a refusal instead of being ended by it.
  using ErrorHandler = int (*)(void* aDisplay, void* aError);
  ErrorHandler (*setErrorHandler)(ErrorHandler aHandler) = nullptr;
  int (*sync)(void* aDisplay, int aDiscard) = nullptr;
  bool isPartRefused = false;
};

[[noreturn]] void ThrowSdlError(const char* aWhat);

}  // namespace zyla
