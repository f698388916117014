// Turns the bytes of a PNG file into a Bitmap. The packer's pictures are all eight-bit RGBA without interlacing, and a
// start decodes dozens of large ones, so that kind takes a quick road of its own; libpng reads every other kind.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Texture.h"

namespace zyla {

// None for bytes that are not a whole, undamaged PNG picture.
std::optional<Bitmap> ReadPng(std::string_view aBytes);

}  // namespace zyla
