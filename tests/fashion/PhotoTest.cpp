#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "fashion/photo/SocialMediaPhotoCapture.h"
#include "fashion/support/FashionTest.h"

namespace zyla {
namespace {

class PhotoTest : public FashionTest {};

// A post's picture is stored as the game has always read it back: 256 pixels square, eight bits of red, green and
// blue, and no alpha, whatever the camera's resolution.
TEST_F(PhotoTest, APostsPictureIsASquareRgbPngOfTheStoredSize) {
  Types::Register<SocialMediaPhotoCapture>();
  const Ref<Object> lCamera = Make(
      R"(<Camera background="coral" offscreen="true"><SocialMediaPhotoCapture camera="." resolution="300"/></Camera>)");
  SocialMediaPhotoCapture& lCapture = *lCamera->Get<SocialMediaPhotoCapture>();
  lCapture.Initialize();
  EXPECT_EQ(lCapture.PhotoTexture()->Size(), (Vec2Int{512, 512}));
  lCapture.TakePhoto();
  const std::string lPng = lCapture.EncodeCurrentPhotoToPNG();
  lCapture.Release();

  ASSERT_GT(lPng.size(), 26U);
  const auto lByte = [&](size_t i) { return static_cast<uint8_t>(lPng[i]); };
  EXPECT_EQ(lPng.substr(12, 4), "IHDR");
  EXPECT_EQ((lByte(18) << 8) | lByte(19), 256);
  EXPECT_EQ((lByte(22) << 8) | lByte(23), 256);
  EXPECT_EQ(lByte(24), 8) << "bits a channel";
  EXPECT_EQ(lByte(25), 2) << "colour type: RGB";
  const Bitmap lRead = Texture::FromPng(lPng)->Read();
  EXPECT_EQ(lRead.size, (Vec2Int{256, 256}));
  EXPECT_EQ(lRead.At(128, 128).a, 1);
}

}  // namespace
}  // namespace zyla
