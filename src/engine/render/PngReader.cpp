#include "engine/render/PngReader.h"

#include <libdeflate.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace zyla {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPixelBytes = 4;
constexpr uint8_t kColour = 2, kColourAndAlpha = 6;
constexpr int kMostSide = 1 << 14;

uint32_t BigEndian(const unsigned char* aBytes) {
  return (uint32_t{aBytes[0]} << 24) | (uint32_t{aBytes[1]} << 16) | (uint32_t{aBytes[2]} << 8) | aBytes[3];
}

// What the quick road needs of a file: its size, its bytes a pixel, and its compressed pixels in one piece.
struct Chunks {
  Vec2Int size;
  size_t pixelBytes = kPixelBytes;
  std::string pixels;
};

// None unless it is the quick road's kind of picture.
std::optional<Chunks> ReadChunks(std::string_view aBytes) {
  if (!aBytes.starts_with(kSignature)) return std::nullopt;
  const auto* lBytes = reinterpret_cast<const unsigned char*>(aBytes.data());
  Chunks lChunks;
  for (size_t lAt = kSignature.size(); lAt + 12 <= aBytes.size();) {
    const uint32_t lLength = BigEndian(lBytes + lAt);
    if (lLength > aBytes.size() - lAt - 12) return std::nullopt;
    const std::string_view lType = aBytes.substr(lAt + 4, 4);
    const unsigned char* lData = lBytes + lAt + 8;
    if (lType == "IHDR") {
      // Eight bits a channel, colour with or without alpha, no interlacing.
      if (lLength != 13 || lData[8] != 8 || (lData[9] != kColour && lData[9] != kColourAndAlpha) || lData[12] != 0)
        return std::nullopt;
      lChunks.size = {static_cast<int>(BigEndian(lData)), static_cast<int>(BigEndian(lData + 4))};
      lChunks.pixelBytes = lData[9] == kColour ? 3 : 4;
    } else if (lType == "IDAT") {
      lChunks.pixels.append(reinterpret_cast<const char*>(lData), lLength);
    } else if (lType == "IEND") {
      const bool lIsWhole = lChunks.size.x > 0 && lChunks.size.y > 0;
      return lIsWhole && lChunks.size.x <= kMostSide && lChunks.size.y <= kMostSide ? std::optional(lChunks)
                                                                                    : std::nullopt;
    }
    lAt += 12 + lLength;
  }
  return std::nullopt;
}

int Paeth(int aLeft, int aUp, int aUpLeft) {
  const int lGuess = aLeft + aUp - aUpLeft;
  const int lToLeft = std::abs(lGuess - aLeft), lToUp = std::abs(lGuess - aUp), lToUpLeft = std::abs(lGuess - aUpLeft);
  if (lToLeft <= lToUp && lToLeft <= lToUpLeft) return aLeft;
  return lToUp <= lToUpLeft ? aUp : aUpLeft;
}

// Undoes one row's filter into aRow; aAbove is the row before, already undone, or null for the first. aRow may lie
// over aFiltered, as long as it does not start after it.
bool Unfilter(uint8_t aFilter, const uint8_t* aFiltered, const uint8_t* aAbove, uint8_t* aRow, size_t aLength,
              size_t aPixelBytes) {
  const auto lLeft = [&](size_t i) { return i >= aPixelBytes ? aRow[i - aPixelBytes] : 0; };
  const auto lUp = [&](size_t i) { return aAbove ? aAbove[i] : 0; };
  const auto lUpLeft = [&](size_t i) { return aAbove && i >= aPixelBytes ? aAbove[i - aPixelBytes] : 0; };
  switch (aFilter) {
    case 0:
      std::memmove(aRow, aFiltered, aLength);
      return true;
    case 1:
      for (size_t i = 0; i < aLength; ++i) aRow[i] = aFiltered[i] + lLeft(i);
      return true;
    case 2:
      for (size_t i = 0; i < aLength; ++i) aRow[i] = aFiltered[i] + lUp(i);
      return true;
    case 3:
      for (size_t i = 0; i < aLength; ++i) aRow[i] = aFiltered[i] + ((lLeft(i) + lUp(i)) >> 1);
      return true;
    case 4:
      for (size_t i = 0; i < aLength; ++i) aRow[i] = aFiltered[i] + Paeth(lLeft(i), lUp(i), lUpLeft(i));
      return true;
    default:
      return false;
  }
}

// Opaque pixels of three bytes, packed from the start, spread to four from the end backwards.
void AddAlpha(std::vector<uint8_t>& aBytes, size_t aPixels) {
  aBytes.resize(aPixels * kPixelBytes);
  for (size_t i = aPixels; i-- > 0;) {
    aBytes[i * 4 + 3] = 255;
    for (size_t c = 3; c-- > 0;) aBytes[i * 4 + c] = aBytes[i * 3 + c];
  }
}

// Inflates the rows and undoes their filters in the same buffer: each row moves forward by its filter byte.
std::optional<Bitmap> ReadQuickly(const Chunks& aChunks) {
  const size_t lStride = aChunks.pixelBytes * aChunks.size.x;
  const auto lHeight = static_cast<size_t>(aChunks.size.y);
  Bitmap lBitmap{aChunks.size, std::vector<uint8_t>((lStride + 1) * lHeight)};
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> lInflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  size_t lWritten = 0;
  std::vector<uint8_t>& lBytes = lBitmap.bytes;
  if (!lInflater ||
      libdeflate_zlib_decompress(lInflater.get(), aChunks.pixels.data(), aChunks.pixels.size(), lBytes.data(),
                                 lBytes.size(), &lWritten) != LIBDEFLATE_SUCCESS ||
      lWritten != lBytes.size()) {
    return std::nullopt;
  }
  for (size_t y = 0; y < lHeight; ++y) {
    uint8_t* lRow = lBytes.data() + y * lStride;
    const uint8_t lFilter = lBytes[y * (lStride + 1)];
    const uint8_t* lFiltered = lBytes.data() + y * (lStride + 1) + 1;
    if (!Unfilter(lFilter, lFiltered, y > 0 ? lRow - lStride : nullptr, lRow, lStride, aChunks.pixelBytes))
      return std::nullopt;
  }
  if (aChunks.pixelBytes == kPixelBytes)
    lBytes.resize(lStride * lHeight);
  else
    AddAlpha(lBytes, static_cast<size_t>(aChunks.size.x) * lHeight);
  return lBitmap;
}

std::optional<Bitmap> ReadWithLibpng(std::string_view aBytes) {
  png_image lImage{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&lImage, aBytes.data(), aBytes.size())) return std::nullopt;
  lImage.format = PNG_FORMAT_RGBA;
  Bitmap lBitmap{{static_cast<int>(lImage.width), static_cast<int>(lImage.height)}, {}};
  lBitmap.bytes.resize(PNG_IMAGE_SIZE(lImage));
  if (png_image_finish_read(&lImage, nullptr, lBitmap.bytes.data(), 0, nullptr)) return lBitmap;
  png_image_free(&lImage);
  return std::nullopt;
}

}  // namespace

std::optional<Bitmap> ReadPng(std::string_view aBytes) {
  if (const std::optional<Chunks> lChunks = ReadChunks(aBytes)) return ReadQuickly(*lChunks);
  return ReadWithLibpng(aBytes);
}

}  // namespace zyla
