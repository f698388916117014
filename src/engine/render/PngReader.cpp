#include "engine/render/PngReader.h"

#include <libdeflate.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/platform/Log.h"

namespace zyla {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPixelBytes = 4;
constexpr uint8_t kColour = 2, kColourAndAlpha = 6;
constexpr int kMostSide = 1 << 14;
// Twenty times the largest picture the game ships: a small file that claims more is damage, not a picture to make
// room for.
constexpr int64_t kMostPixels = int64_t{1} << 25;

bool IsDrawableSize(int64_t aWidth, int64_t aHeight) {
  if (aWidth > 0 && aHeight > 0 && aWidth <= kMostSide && aHeight <= kMostSide && aWidth * aHeight <= kMostPixels)
    return true;
  Log::Warning("A picture of {}x{} pixels is larger than any the game draws; it is not read.", aWidth, aHeight);
  return false;
}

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
      return lChunks.size.x > 0 && lChunks.size.y > 0 ? std::optional(lChunks) : std::nullopt;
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

// Adds each byte's prediction from its left, upper and upper-left neighbours. The first pixel has nothing to its left.
template <class Prediction>
void AddPredictions(const uint8_t* aFiltered, const uint8_t* aAbove, uint8_t* aRow, size_t aLength, size_t aPixelBytes,
                    Prediction aPredict) {
  for (size_t i = 0; i < aPixelBytes; ++i) aRow[i] = aFiltered[i] + aPredict(0, aAbove[i], 0);
  for (size_t i = aPixelBytes; i < aLength; ++i) {
    aRow[i] = aFiltered[i] + aPredict(aRow[i - aPixelBytes], aAbove[i], aAbove[i - aPixelBytes]);
  }
}

#if defined(__SSE2__)
// The same for pixels of four bytes, a pixel at a time in the lanes of one register: the packer's pictures spend most
// of their decoding here.
__m128i LoadPixel(const uint8_t* aBytes) {
  int32_t lPixel = 0;
  std::memcpy(&lPixel, aBytes, sizeof lPixel);
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(lPixel), _mm_setzero_si128());
}

void StorePixel(uint8_t* aBytes, __m128i aPixel) {
  const int32_t lPixel = _mm_cvtsi128_si32(_mm_packus_epi16(aPixel, aPixel));
  std::memcpy(aBytes, &lPixel, sizeof lPixel);
}

__m128i Absolute(__m128i aValue) { return _mm_max_epi16(aValue, _mm_sub_epi16(_mm_setzero_si128(), aValue)); }

__m128i Choose(__m128i aMask, __m128i aChosen, __m128i aOther) {
  return _mm_or_si128(_mm_and_si128(aMask, aChosen), _mm_andnot_si128(aMask, aOther));
}

// The left, upper or upper-left neighbour nearest to left + up - upper-left, in that order of preference.
__m128i PaethOf(__m128i aLeft, __m128i aUp, __m128i aUpLeft) {
  const __m128i lToLeft = Absolute(_mm_sub_epi16(aUp, aUpLeft));
  const __m128i lToUp = Absolute(_mm_sub_epi16(aLeft, aUpLeft));
  const __m128i lToUpLeft = Absolute(_mm_add_epi16(_mm_sub_epi16(aUp, aUpLeft), _mm_sub_epi16(aLeft, aUpLeft)));
  const __m128i lNearest = _mm_min_epi16(lToUpLeft, _mm_min_epi16(lToLeft, lToUp));
  const __m128i lUpOrUpLeft = Choose(_mm_cmpeq_epi16(lToUp, lNearest), aUp, aUpLeft);
  return Choose(_mm_cmpeq_epi16(lToLeft, lNearest), aLeft, lUpOrUpLeft);
}

template <class Prediction>
void AddPredictionsByPixel(const uint8_t* aFiltered, const uint8_t* aAbove, uint8_t* aRow, size_t aLength,
                           Prediction aPredict) {
  __m128i lLeft = _mm_setzero_si128();
  __m128i lUpLeft = _mm_setzero_si128();
  for (size_t i = 0; i < aLength; i += kPixelBytes) {
    const __m128i lUp = LoadPixel(aAbove + i);
    // Bytes wrap around, so each sum is cut back to eight bits before it is the next pixel's left.
    lLeft = _mm_and_si128(_mm_add_epi16(LoadPixel(aFiltered + i), aPredict(lLeft, lUp, lUpLeft)), _mm_set1_epi16(0xFF));
    StorePixel(aRow + i, lLeft);
    lUpLeft = lUp;
  }
}

// Up needs no neighbour in the row, so it goes sixteen bytes at a time. Each step reads its bytes before it writes, so
// a row that lies just before its filtered bytes is still read whole.
void AddUp(const uint8_t* aFiltered, const uint8_t* aAbove, uint8_t* aRow, size_t aLength) {
  size_t i = 0;
  for (; i + 16 <= aLength; i += 16) {
    const __m128i lSum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(aFiltered + i)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(aAbove + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(aRow + i), lSum);
  }
  for (; i < aLength; ++i) aRow[i] = aFiltered[i] + aAbove[i];
}

bool UnfilterPixels(uint8_t aFilter, const uint8_t* aFiltered, const uint8_t* aAbove, uint8_t* aRow, size_t aLength) {
  switch (aFilter) {
    case 1:
      AddPredictionsByPixel(aFiltered, aAbove, aRow, aLength, [](__m128i aLeft, __m128i, __m128i) { return aLeft; });
      return true;
    case 2:
      AddUp(aFiltered, aAbove, aRow, aLength);
      return true;
    case 3:
      AddPredictionsByPixel(aFiltered, aAbove, aRow, aLength, [](__m128i aLeft, __m128i aUp, __m128i) {
        return _mm_srli_epi16(_mm_add_epi16(aLeft, aUp), 1);
      });
      return true;
    case 4:
      AddPredictionsByPixel(aFiltered, aAbove, aRow, aLength, PaethOf);
      return true;
    default:
      return false;
  }
}
#endif

// Undoes one row's filter into aRow; aAbove is the row before, already undone, or zeros for the first. aRow may lie
// over aFiltered, as long as it does not start after it.
bool Unfilter(uint8_t aFilter, const uint8_t* aFiltered, const uint8_t* aAbove, uint8_t* aRow, size_t aLength,
              size_t aPixelBytes) {
#if defined(__SSE2__)
  if (aPixelBytes == kPixelBytes && aFilter >= 1 && aFilter <= 4)
    return UnfilterPixels(aFilter, aFiltered, aAbove, aRow, aLength);
#endif
  const auto lRow = [&](auto aPredict) {
    AddPredictions(aFiltered, aAbove, aRow, aLength, aPixelBytes, aPredict);
    return true;
  };
  switch (aFilter) {
    case 0:
      std::memmove(aRow, aFiltered, aLength);
      return true;
    case 1:
      return lRow([](int aLeft, int, int) { return aLeft; });
    case 2:
      return lRow([](int, int aUp, int) { return aUp; });
    case 3:
      return lRow([](int aLeft, int aUp, int) { return (aLeft + aUp) >> 1; });
    case 4:
      return lRow(Paeth);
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
  const std::vector<uint8_t> lNothingAbove(lStride);
  for (size_t y = 0; y < lHeight; ++y) {
    uint8_t* lRow = lBytes.data() + y * lStride;
    const uint8_t lFilter = lBytes[y * (lStride + 1)];
    const uint8_t* lFiltered = lBytes.data() + y * (lStride + 1) + 1;
    const uint8_t* lAbove = y > 0 ? lRow - lStride : lNothingAbove.data();
    if (!Unfilter(lFilter, lFiltered, lAbove, lRow, lStride, aChunks.pixelBytes)) return std::nullopt;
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
  if (!IsDrawableSize(lImage.width, lImage.height)) {
    png_image_free(&lImage);
    return std::nullopt;
  }
  lImage.format = PNG_FORMAT_RGBA;
  Bitmap lBitmap{{static_cast<int>(lImage.width), static_cast<int>(lImage.height)}, {}};
  lBitmap.bytes.resize(PNG_IMAGE_SIZE(lImage));
  if (png_image_finish_read(&lImage, nullptr, lBitmap.bytes.data(), 0, nullptr)) return lBitmap;
  png_image_free(&lImage);
  return std::nullopt;
}

}  // namespace

std::optional<Bitmap> ReadPng(std::string_view aBytes) {
  if (const std::optional<Chunks> lChunks = ReadChunks(aBytes)) {
    if (!IsDrawableSize(lChunks->size.x, lChunks->size.y)) return std::nullopt;
    return ReadQuickly(*lChunks);
  }
  return ReadWithLibpng(aBytes);
}

}  // namespace zyla
