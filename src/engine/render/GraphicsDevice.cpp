/*
 * Starts SDL's video with one window and one renderer, and calls OpenGL and X11 directly to let go
 * of a destroyed target's pixels and to copy parts of the window. Get and OpenWindow both end in
 * Open, which makes the window and renderer and then looks up the driver's functions. A function
 * that is not found stays null, which turns its feature off. OpenWindow has to come before Get,
 * because either one settles for good which window there is.
 */
#include "engine/render/GraphicsDevice.h"

#include <dlfcn.h>

#include <string_view>

#include "engine/base/Error.h"

namespace zyla {

// Call it straight after the SDL call that failed, since a later call may replace the text of
// SDL's last error.
void ThrowSdlError(const char* aWhat) { throw Error(std::string(aWhat) + ": " + SDL_GetError()); }

// Makes the object but opens nothing, so DestroyTarget and the X error handler can reach the
// device without starting a window.
GraphicsDevice& GraphicsDevice::Instance() {
  static GraphicsDevice sDevice;
  return sDevice;
}

GraphicsDevice& GraphicsDevice::Get() {
  GraphicsDevice& lDevice = Instance();
  if (lDevice.renderer) return lDevice;
  // The driver is chosen when the video starts, so these hints must precede Open. The override
  // priority wins over an environment variable. Without the second hint SDL would take over the
  // interrupt and terminate signals.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  lDevice.Open("", {16, 16}, SDL_WINDOW_HIDDEN);
  return lDevice;
}

GraphicsDevice& GraphicsDevice::OpenWindow(const std::string& aTitle, Vec2Int aSize) {
  GraphicsDevice& lDevice = Instance();
  if (lDevice.renderer) throw Error("The window must be opened before anything is drawn");
  // Set before Open, which reads it to decide on vertical sync and on looking for the part copy.
  lDevice.isShown = true;
  lDevice.Open(aTitle, aSize, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return lDevice;
}

void GraphicsDevice::Open(const std::string& aTitle, Vec2Int aSize, Uint32 aFlags) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Can't start the video driver");
  // SDL reads these hints when it creates the renderer and its textures, so they come first. The
  // driver is only a preference, hence the check of the renderer's name below.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Attributes of the context must be set before the window is created.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow(aTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, aSize.x, aSize.y,
                            aFlags | SDL_WINDOW_OPENGL);
  if (!window) ThrowSdlError("Can't open a window");
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | (isShown ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer) ThrowSdlError("Can't start OpenGL");
  // Only the OpenGL renderers keep framebuffers, and only with one of them is there a context to call into.
  SDL_RendererInfo lInfo{};
  const bool lIsOpenGl = SDL_GetRendererInfo(renderer, &lInfo) == 0 && lInfo.name &&
                         (std::string_view(lInfo.name) == "opengl" || std::string_view(lInfo.name) == "opengles2");
  if (lIsOpenGl) attachTexture = reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  if (lIsOpenGl && isShown) FindPartCopy();
}

void GraphicsDevice::FindPartCopy() {
  const char* lDriver = SDL_GetCurrentVideoDriver();
  // GLX exists only on X11. Elsewhere the pointers stay null and CanShowParts answers false.
  if (!lDriver || std::string_view(lDriver) != "x11") return;
  using Extensions = const char* (*)(void* aDisplay, int aScreen);
  const auto lExtensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  currentDisplay = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  currentDrawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  void* lDisplay = currentDisplay ? currentDisplay() : nullptr;
  const char* lList = lExtensions && lDisplay ? lExtensions(lDisplay, 0) : nullptr;
  // The list of extensions decides, because GLX may return an address even for a function that the
  // driver does not support.
  if (!lList || std::string_view(lList).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return;
  queryDrawable = reinterpret_cast<decltype(queryDrawable)>(SDL_GL_GetProcAddress("glXQueryDrawable"));
  // Searches the libraries already loaded in the process, so this code need not link to X11
  // itself.
  setErrorHandler = reinterpret_cast<decltype(setErrorHandler)>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
  sync = reinterpret_cast<decltype(sync)>(dlsym(RTLD_DEFAULT, "XSync"));
  if (!queryDrawable || !setErrorHandler || !sync) return;
  // Set last: when it is not null, the display getter, the query, the error handler's setter and
  // the sync have been found too, so CanShowParts need not test them.
  copySubBuffer = reinterpret_cast<decltype(copySubBuffer)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

bool GraphicsDevice::CanShowParts() {
  const GraphicsDevice& lDevice = Get();
  return lDevice.copySubBuffer && lDevice.currentDisplay() && lDevice.currentDrawable() != 0;
}

bool GraphicsDevice::ShowParts(std::span<const SDL_Rect> aParts) {
  constexpr int kWidth = 0x801D, kHeight = 0x801E;
  GraphicsDevice& lDevice = Get();
  // SDL batches its drawing, and what is still queued would be missing from the copy.
  SDL_RenderFlush(lDevice.renderer);
  void* lDisplay = lDevice.currentDisplay();
  const unsigned long lDrawable = lDevice.currentDrawable();
  unsigned lWidth = 0, lHeight = 0;
  lDevice.queryDrawable(lDisplay, lDrawable, kWidth, &lWidth);
  lDevice.queryDrawable(lDisplay, lDrawable, kHeight, &lHeight);
  // Serves to clip the parts and to turn their rows over: in a window 600 high, a part at y 100
  // that is 50 high is copied from 600 - 100 - 50 = 450.
  const SDL_Rect lWhole{0, 0, static_cast<int>(lWidth), static_cast<int>(lHeight)};

  // A refusal would otherwise end the process. Waiting for the answers makes sure that it is heard here.
  lDevice.isPartRefused = false;
  // Xlib takes a plain function, so the lambda captures nothing and finds the device through
  // Instance.
  const ErrorHandler lBefore = lDevice.setErrorHandler([](void*, void*) {
    Instance().isPartRefused = true;
    return 0;
  });
  for (const SDL_Rect& lWanted : aParts) {
    SDL_Rect lPart;
    if (!SDL_IntersectRect(&lWanted, &lWhole, &lPart)) continue;
    // Its rows count from the bottom.
    lDevice.copySubBuffer(lDisplay, lDrawable, lPart.x, lWhole.h - lPart.y - lPart.h, lPart.w, lPart.h);
  }
  // The 0 keeps waiting events in the queue. The former handler returns only after this, as X
  // errors arrive late.
  lDevice.sync(lDisplay, 0);
  lDevice.setErrorHandler(lBefore);
  return !lDevice.isPartRefused;
}

void GraphicsDevice::DestroyTarget(SDL_Texture* aTexture) {
  constexpr unsigned kFramebuffer = 0x8D40, kColour = 0x8CE0, kPlain = 0x0DE1;
  GraphicsDevice& lDevice = Instance();
  if (lDevice.renderer && lDevice.attachTexture) {
    SDL_Texture* lTarget = SDL_GetRenderTarget(lDevice.renderer);
    // Drawing into it binds the framebuffer of its size, which can then be emptied; the renderer attaches a texture
    // afresh whenever it draws into one. What is still queued for it goes first, or it would meet an empty framebuffer.
    if (SDL_SetRenderTarget(lDevice.renderer, aTexture) == 0 && SDL_RenderFlush(lDevice.renderer) == 0)
      lDevice.attachTexture(kFramebuffer, kColour, kPlain, 0, 0);
    // Puts back the target that was set before; if that was the dying texture itself, the window
    // takes its place.
    SDL_SetRenderTarget(lDevice.renderer, lTarget == aTexture ? nullptr : lTarget);
  }
  SDL_DestroyTexture(aTexture);
}

// The new colour is added unscaled, so it must already be multiplied by its alpha. With a new
// alpha of 0.25, Over adds it to 0.75 of the old, Keep leaves 0.25 of the old, and the remaining
// case leaves 0.75.
SDL_BlendMode GraphicsDevice::BlendMode(Blend aBlend) {
  const SDL_BlendFactor lNew = aBlend == Blend::Over ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
  const SDL_BlendFactor lOld = aBlend == Blend::Keep ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(lNew, lOld, SDL_BLENDOPERATION_ADD, lNew, lOld, SDL_BLENDOPERATION_ADD);
}

}  // namespace zyla
