// The quick road for the packer's pictures must read every row filter exactly as libpng would, and refuse damage.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/render/PngReader.h"

namespace zyla {
namespace {

// Three pixels give each row one without a left neighbour and two with one, which the filters
// treat differently.
constexpr int kWidth = 3;

// Highest byte first, as PNG wants its numbers: 258 becomes 00 00 01 02.
void PutBigEndian(std::string& aOut, uint32_t aValue) {
  for (int lShift = 24; lShift >= 0; lShift -= 8) aOut += static_cast<char>((aValue >> lShift) & 0xFF);
}

void PutChunk(std::string& aOut, std::string_view aType, const std::string& aData) {
  // The length counts the data alone, without the four letters of the type.
  PutBigEndian(aOut, static_cast<uint32_t>(aData.size()));
  aOut.append(aType).append(aData);
  PutBigEndian(aOut, 0);  // The quick road does not check sums.
}

// A zlib stream of one stored block: no compression, so that the test needs no encoder.
std::string Stored(const std::string& aBytes) {
  // Two bytes of zlib header, then 01 for a last block that is stored. Its length follows, low
  // byte first, and then the complement of that: 65 bytes give 41 00 BE FF. Sixteen bits hold the
  // length, so the input must stay below 65536 bytes.
  std::string lOut = "\x78\x01\x01";
  const auto lLength = static_cast<uint16_t>(aBytes.size());
  lOut += static_cast<char>(lLength & 0xFF);
  lOut += static_cast<char>(lLength >> 8);
  lOut += static_cast<char>(~lLength & 0xFF);
  lOut += static_cast<char>((~lLength >> 8) & 0xFF);
  lOut += aBytes;
  // Adler-32 of the unpacked bytes: a single byte 97 makes both halves 98, so the sum is
  // 0x00620062.
  uint32_t lLow = 1, lHigh = 0;
  for (const char lByte : aBytes) {
    lLow = (lLow + static_cast<uint8_t>(lByte)) % 65521;
    lHigh = (lHigh + lLow) % 65521;
  }
  PutBigEndian(lOut, (lHigh << 16) | lLow);
  return lOut;
}

// Filter 4 takes the neighbour nearest to left + up - upper left; ties go to left, then up. With
// 10, 20 and 15 the guess is 15 and the upper left wins. The order of the comparisons matters,
// since a reader that breaks ties otherwise decodes other bytes.
int Predict(int aFilter, int aLeft, int aUp, int aUpLeft) {
  const int lGuess = aLeft + aUp - aUpLeft;
  const int lToLeft = std::abs(lGuess - aLeft), lToUp = std::abs(lGuess - aUp), lToUpLeft = std::abs(lGuess - aUpLeft);
  switch (aFilter) {
    case 1:
      return aLeft;
    case 2:
      return aUp;
    case 3:
      return (aLeft + aUp) / 2;
    case 4:
      return lToLeft <= lToUp && lToLeft <= lToUpLeft ? aLeft : lToUp <= lToUpLeft ? aUp : aUpLeft;
    default:
      return 0;
  }
}

struct Picture {
  int height = 5;
  int pixelBytes = 4;  // or 3, without alpha
  // Changes the filter that row 0 claims, not how it is encoded, so a value other than 0 makes a
  // false picture.
  char firstFilter = 0;
};

std::vector<uint8_t> PixelsOf(const Picture& aPicture) {
  std::vector<uint8_t> lPixels(static_cast<size_t>(aPicture.pixelBytes) * kWidth * aPicture.height);
  // A fixed pattern, so a test can call this again to get the expected bytes.
  for (size_t i = 0; i < lPixels.size(); ++i) lPixels[i] = static_cast<uint8_t>((i * 97 + i * i * 31) % 251);
  return lPixels;
}

// Row y of the picture is filtered with filter y, so one picture holds all five. The first row can claim another.
std::string PngOf(const Picture& aPicture) {
  const std::vector<uint8_t> lPixels = PixelsOf(aPicture);
  const int lBytes = aPicture.pixelBytes, lStride = lBytes * kWidth;
  std::string lRows;
  for (int y = 0; y < aPicture.height; ++y) {
    lRows += y == 0 ? aPicture.firstFilter : static_cast<char>(y);
    for (int i = 0; i < lStride; ++i) {
      // Neighbours outside the picture count as 0. They are taken from the raw pixels, not from
      // the filtered ones, because the reader has its restored bytes at hand.
      const int lLeft = i >= lBytes ? lPixels[y * lStride + i - lBytes] : 0;
      const int lUp = y > 0 ? lPixels[(y - 1) * lStride + i] : 0;
      const int lUpLeft = y > 0 && i >= lBytes ? lPixels[(y - 1) * lStride + i - lBytes] : 0;
      // The difference wraps at 256: 10 - 20 is stored as 246, and 246 + 20 gives 10 again.
      lRows += static_cast<char>(lPixels[y * lStride + i] - Predict(y, lLeft, lUp, lUpLeft));
    }
  }
  std::string lHeader;
  PutBigEndian(lHeader, kWidth);
  PutBigEndian(lHeader, aPicture.height);
  // Eight bits a channel, colour type 2 without alpha or 6 with it, then default compression and
  // filtering, not interlaced. The braces make a string of these five bytes.
  lHeader += std::string{8, static_cast<char>(lBytes == 3 ? 2 : 6), 0, 0, 0};
  std::string lPng = "\x89PNG\r\n\x1a\n";
  PutChunk(lPng, "IHDR", lHeader);
  const std::string lStream = Stored(lRows);
  // Seven bytes are the zlib and block headers, so the rows begin exactly in the second chunk.
  PutChunk(lPng, "IDAT", lStream.substr(0, 7));  // Split, as large pictures are.
  PutChunk(lPng, "IDAT", lStream.substr(7));
  PutChunk(lPng, "IEND", "");
  return lPng;
}

TEST(PngReader, ReadsEveryRowFilterWithAndWithoutAlpha) {
  const std::optional<Bitmap> lWithAlpha = ReadPng(PngOf({}));
  ASSERT_TRUE(lWithAlpha);
  EXPECT_EQ(lWithAlpha->size, (Vec2Int{kWidth, 5}));
  EXPECT_EQ(lWithAlpha->bytes, PixelsOf({}));

  const std::optional<Bitmap> lOpaque = ReadPng(PngOf({.pixelBytes = 3}));
  ASSERT_TRUE(lOpaque);
  const std::vector<uint8_t> lColours = PixelsOf({.pixelBytes = 3});
  ASSERT_EQ(lOpaque->bytes.size(), size_t{4} * kWidth * 5);
  for (size_t i = 0; i < lOpaque->bytes.size(); ++i) {
    // Alpha is filled in as 255, and the colours skip it: byte 6 is channel 2 of pixel 1, which is
    // colour byte 5.
    EXPECT_EQ(lOpaque->bytes[i], i % 4 == 3 ? 255 : lColours[i / 4 * 3 + i % 4]) << "byte " << i;
  }
}

TEST(PngReader, RefusesDamagedPictures) {
  const std::string lPng = PngOf({});
  std::string lBadSum = lPng;
  // The last IDAT holds the rows; four letters and the filter byte on lies the first pixel byte.
  // Flipping one bit there leaves the structure whole, and the Adler sum alone gives it away.
  lBadSum[lBadSum.rfind("IDAT") + 5] ^= 1;
  // Twenty bytes off the end take IEND, the chunk's sum and the four Adler bytes; forty from the
  // start stop within the type of the first IDAT.
  const std::array<std::string, 5> lDamaged = {lPng.substr(0, lPng.size() - 20), lPng.substr(0, 40),
                                               PngOf({.firstFilter = 9}), lBadSum, std::string("\x89PNG\r\n\x1a\n")};
  for (const std::string& lBytes : lDamaged) EXPECT_FALSE(ReadPng(lBytes)) << lBytes.size() << " bytes";
  EXPECT_FALSE(ReadPng(""));
  EXPECT_FALSE(ReadPng("GIF89a"));
}

// libpng checks the sums that the quick road leaves alone.
void PutSummedChunk(std::string& aOut, std::string_view aType, const std::string& aData) {
  PutBigEndian(aOut, static_cast<uint32_t>(aData.size()));
  // The sum covers the type and the data, but not the length.
  const std::string lSummed = std::string(aType) + aData;
  uint32_t lSum = 0xFFFFFFFF;
  for (const char lByte : lSummed) {
    lSum ^= static_cast<uint8_t>(lByte);
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is mixed in for set bits alone.
    for (int k = 0; k < 8; ++k) lSum = (lSum >> 1) ^ (0xEDB88320 & (0 - (lSum & 1)));
  }
  aOut += lSummed;
  PutBigEndian(aOut, ~lSum);
}

// A few bytes may claim any size; the reader must not make room for it. A palette picture takes libpng's road.
TEST(PngReader, RefusesAPictureLargerThanAnyTheGameDraws) {
  const auto lClaiming = [](uint32_t aWidth, uint32_t aHeight, char aColourType) {
    std::string lHeader;
    PutBigEndian(lHeader, aWidth);
    PutBigEndian(lHeader, aHeight);
    lHeader += std::string{8, aColourType, 0, 0, 0};
    std::string lPng = "\x89PNG\r\n\x1a\n";
    PutSummedChunk(lPng, "IHDR", lHeader);
    // Colour type 3 looks its colours up, so it needs a palette; one black entry serves the zero
    // bytes.
    if (aColourType == 3) PutSummedChunk(lPng, "PLTE", std::string(3, '\0'));
    PutSummedChunk(lPng, "IDAT", Stored(std::string(64, '\0')));
    PutSummedChunk(lPng, "IEND", "");
    return lPng;
  };
  const struct {
    // At four bytes a pixel, a million squared needs 4 * 10^12 bytes, more than 32 bits can count.
    // The picture one pixel wide is refused for its height, though its area is small.
    uint32_t width, height;
  } kSizes[] = {{20000, 20000}, {16384, 16384}, {8192, 8192}, {1, 1u << 20}, {1000000, 1000000}};
  for (const auto& [lWidth, lHeight] : kSizes) {
    for (const char lType : {char{6}, char{2}, char{3}}) {
      // The plus prints the type as a number instead of a control character.
      EXPECT_FALSE(ReadPng(lClaiming(lWidth, lHeight, lType))) << lWidth << "x" << lHeight << " of type " << +lType;
    }
  }
}

}  // namespace
}  // namespace zyla
