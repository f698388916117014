// What the player sees. It is a picture in memory unless a window was opened. Stepping the game never draws it: whoever
// owns the Runtime does, when it wants to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

struct SDL_Window;

namespace zyla {

class DrawList;
class Texture;

namespace Screen {

// In pixels. A run starts with the size in its Environment.
Vec2Int Size();
float Aspect();
// Refits the canvases and raises OnResize, unless nothing changes.
void SetSize(Vec2Int aSize);
Event<>& OnResize();

// Draws the cameras and then the screen canvases into the screen's picture, which it keeps in a texture of its own.
// Only where the picture would change is drawn again; false when nothing would, and nothing was drawn.
bool Draw();
// Where the last Draw drew, in pixels; the rectangles do not overlap.
const std::vector<Rect>& LastChanges();
// The next Draw draws the whole picture.
void Invalidate();
// What Draw keeps, of the screen's size.
const Texture& Picture();
// What the last Draw was made of. It can be submitted again for as long as the scene is left alone.
const DrawList& LastDrawList();
// Submits that list again, whole, with none of the work of building it.
void Replay();
// Shows the picture in the window, or only its parts that are new, unless it shows it all already. Without a window,
// waits until the device has finished it.
void Present();
// The window lost what it showed: the next Present shows the picture again.
void Expose();

// Whether what can't be seen is left out and like draws are gathered, as they are unless this turns it off to compare
// pictures with.
void SetTrimmed(bool aIsTrimmed);

// Each draws the screen afresh.
std::shared_ptr<Texture> Capture();
bool SavePng(const std::string& aPath);

// Opens the process's one window, resizable, for the rest of its life. Call it before anything is drawn, with SDL's
// video started. Throws when the machine can't.
SDL_Window* OpenWindow(const std::string& aTitle, Vec2Int aSize);
Vec2Int WindowSizeInPixels();

}  // namespace Screen
}  // namespace zyla
