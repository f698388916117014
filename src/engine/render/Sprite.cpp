/*
 * Loads a sprite's measurements at once but leaves its picture until something draws it. The
 * picture is then decoded on the spot, or, while gathering is on, listed and decoded with the
 * others on several threads. TextureFor picks the texture for a drawn size and may keep only a
 * reduced copy, which is why the textures are mutable behind const methods.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/RunState.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace zyla {
namespace {

float NumberAt(const Json& aList, size_t aIndex) {
  // An item past the end counts as zero.
  return aIndex < aList.Items().size() ? static_cast<float>(aList.Items()[aIndex].AsReal()) : 0;
}

Vec2 PairOf(const Json& aList) { return {NumberAt(aList, 0), NumberAt(aList, 1)}; }

// The sprites are held by plain pointers, so each must live until DecodeGathered has run.
struct Gathering {
  bool isOn = false;
  std::vector<const Sprite*> sprites;
  std::shared_ptr<Texture> blank;
  uint64_t loads = 0;
};

Gathering& Gathered() { return RunState<Gathering>(); }

struct Decoding {
  const Sprite* sprite;
  std::string bytes;
  std::optional<DecodedPicture> picture;
};

// On as many threads as there are cores, the largest first, so that no thread is left with a large one at the end.
// Meanwhile this thread hands each one that is done to aDone, which may touch the device.
template <class Done>
void DecodeSideBySide(std::vector<Decoding>& aJobs, Done aDone) {
  std::ranges::sort(aJobs, [](const Decoding& a, const Decoding& b) { return a.bytes.size() > b.bytes.size(); });
  std::atomic<size_t> lNext = 0;
  std::mutex lMutex;
  std::condition_variable lReady;
  std::vector<size_t> lDone, lHanded;
  const auto lWork = [&] {
    // The shared counter gives each job to exactly one thread.
    for (size_t i = lNext++; i < aJobs.size(); i = lNext++) {
      try {
        aJobs[i].picture = Texture::Decode(aJobs[i].bytes);
      } catch (const std::exception&) {
        // An exception that left the thread's function would end the process, so a failure becomes
        // a job without a picture.
        aJobs[i].picture.reset();
      }
      const std::scoped_lock lLock(lMutex);
      lDone.push_back(i);
      lReady.notify_one();
    }
  };
  // The core count may be reported as zero, hence at least one thread; with no jobs none is
  // started and the loop below doesn't run.
  const size_t lThreads = std::min<size_t>(aJobs.size(), std::max(1U, std::thread::hardware_concurrency()));
  // Declared after all that the threads use, so it is destroyed first and joins them while those
  // still exist.
  std::vector<std::jthread> lHelpers;
  for (size_t i = 0; i < lThreads; ++i) lHelpers.emplace_back(lWork);
  for (size_t lCount = 0; lCount < aJobs.size(); lCount += lHanded.size()) {
    {
      std::unique_lock lLock(lMutex);
      lReady.wait(lLock, [&] { return !lDone.empty(); });
      // Takes the whole batch under the lock and hands it on outside, so the threads can report
      // more in the meantime.
      lHanded.swap(lDone);
      lDone.clear();
    }
    for (const size_t i : lHanded) aDone(aJobs[i]);
  }
}

}  // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

void Sprite::BeginGathering() {
  Gathering& lGathering = Gathered();
  lGathering.isOn = true;
  lGathering.sprites.clear();
}

void Sprite::DecodeGathered() {
  Gathering& lGathering = Gathered();
  lGathering.isOn = false;
  // A sprite drawn several times while gathering is listed each time; sorting brings the repeats
  // together for unique.
  std::ranges::sort(lGathering.sprites);
  const auto [lFirst, lLast] = std::ranges::unique(lGathering.sprites);
  lGathering.sprites.erase(lFirst, lLast);
  std::vector<Decoding> lJobs;
  for (const Sprite* lSprite : lGathering.sprites) {
    // One that can't be read is left to GetTexture, which tells what is wrong with it.
    try {
      lJobs.push_back({lSprite, lSprite->source.pack->Bytes(kFolder, lSprite->source.name), std::nullopt});
    } catch (const std::exception&) {
    }
  }
  lGathering.sprites.clear();
  DecodeSideBySide(lJobs, [](Decoding& aJob) {
    // One that fails here is left to GetTexture as well.
    try {
      if (aJob.picture) aJob.sprite->decoded = std::make_shared<Texture>(std::move(*aJob.picture));
    } catch (const std::exception&) {
    }
    // Frees each picture and its bytes as soon as they are used, rather than holding all of them
    // to the end.
    aJob.picture.reset();
    aJob.bytes = {};
  });
}

uint64_t Sprite::Loads() { return Gathered().loads; }

std::shared_ptr<AssetBase> Sprite::LoadFrom(const AssetSource& aSource) {
  const Json& lInfo = aSource.pack->Info("sprites", aSource.name);
  const Json& lSlice = lInfo["slice"];
  auto lSprite = std::make_shared<Sprite>();
  ++Gathered().loads;
  lSprite->source = aSource;
  lSprite->size = PairOf(lInfo["size"]);
  lSprite->pivot = PairOf(lInfo["pivot"]);
  lSprite->borders = {NumberAt(lSlice, 0), NumberAt(lSlice, 1), NumberAt(lSlice, 2), NumberAt(lSlice, 3)};
  return lSprite;
}

Asset<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> aTexture) {
  if (!aTexture) return nullptr;
  auto lSprite = std::make_shared<Sprite>();
  // The size is read before the pointer is moved away.
  lSprite->size = aTexture->Size().ToVec2();
  lSprite->texture = std::move(aTexture);
  return lSprite;
}

const Texture& Sprite::GetTexture() const {
  if (texture) return *texture;
  try {
    if (decoded) {
      texture = std::move(decoded);
    } else {
      texture = Texture::FromPng(source.pack->Bytes(kFolder, source.name));
    }
    if (!texture) Log::Error("The picture \"{}\" is damaged", source.name);
  } catch (const std::exception& lError) {
    Log::Error("The picture \"{}\" can't be loaded: {}", source.name, lError.what());
  }
  // Keeping a texture even after a failure makes later calls return at the top, without another
  // attempt or log line.
  if (!texture) texture = std::make_shared<Texture>(Vec2Int{1, 1});
  // Remembered for TextureFor, which needs the whole picture's size after the picture itself has
  // been dropped.
  texels = texture->Size();
  return *texture;
}

const Texture& Sprite::TextureFor(Vec2 aDrawnPixels) const {
  if (reduced) {
    const Vec2 lTexels = texels.ToVec2() / aDrawnPixels;
    // The axis that shrinks less decides, so neither loses detail: 1000 by 1000 texels over 100 by
    // 500 pixels count as 2 a pixel, not 10.
    const float lTexelsPerPixel = std::min(lTexels.x, lTexels.y);
    // Halved so many times already, it serves wherever the copy before it would have been halved again.
    if (Texture::CallsForReduction(std::ldexp(lTexelsPerPixel, 1 - halvings))) {
      // With two halvings and 8 texels a pixel, the copy halved once would have 4 a pixel, which
      // is what the test asks about, and this copy has 2.
      return reduced->ReducedFor(std::ldexp(lTexelsPerPixel, -halvings));
    }
  }
  // Has to be noted before GetTexture, which fills the texture in.
  const bool lWasDecoded = static_cast<bool>(texture);
  if (Gathering& lGathering = Gathered(); lGathering.isOn && !lWasDecoded && source.pack) {
    if (!decoded) lGathering.sprites.push_back(this);
    if (!lGathering.blank) lGathering.blank = std::make_shared<Texture>(Vec2Int{1, 1});
    return *lGathering.blank;
  }
  const Texture& lWhole = GetTexture();
  const Vec2 lTexels = lWhole.Size().ToVec2() / aDrawnPixels;
  const float lTexelsPerPixel = std::min(lTexels.x, lTexels.y);
  // The whole picture may be dropped only on its first use here. Later, someone may hold a
  // reference to it, and without a pack it couldn't be decoded again.
  if (lWasDecoded || reduced || !source.pack) return lWhole.ReducedFor(lTexelsPerPixel);
  Texture::Reduction lReduction = texture->TakeReduced(lTexelsPerPixel);
  if (!lReduction.texture) return lWhole;
  reduced = std::move(lReduction.texture);
  halvings = lReduction.halvings;
  texture.reset();
  return *reduced;
}

}  // namespace zyla
